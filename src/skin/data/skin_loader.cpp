/*
 * Loads a skin archive into SkinData. The archive is read by TSkinReader and its description by
 * TQuickIni. SkinLoader then fills a fresh SkinData with the borders, colours, caption buttons,
 * buttons and title, and then each row of the element table in order. Numbers read for margins,
 * frame counts and positions are clamped against image extents or a far position bound, and each
 * clamp is reported. The order matters: colours must be read before the buttons and elements,
 * because their "2" colours default to ButtonText. The caller's data is replaced only after the
 * archive has been read and the load has finished.
 */
#include "skin/data/skin_loader.h"

#include "skin/data/image_transforms.h"
#include "skin/data/quick_ini.h"
#include "skin/data/skin_colours.h"
#include "skin/data/skin_elements.h"
#include "text/ascii.h"

#include <algorithm>
#include <array>
#include <string>

namespace vellumo::skin {

QImage LoadSkinImage(const TSkinReader& reader, std::string_view value) {
    // Only the part after the last backslash or colon counts as the name; e.g. "skins\a:title.bmp"
    // looks up "title.bmp".
    const size_t separator = value.find_last_of("\\:");
    const std::string_view name =
        separator == std::string_view::npos ? value : value.substr(separator + 1);
    const size_t dot = name.rfind('.');
    // The extension is compared case-sensitively, so a name ending in ".BMP" gives a null image.
    if (name.empty() || dot == std::string_view::npos || name.substr(dot) != ".bmp") {
        return {};
    }
    const Bytes bytes = reader.GetEntry(name);
    // A missing or empty entry gives a null image.
    if (bytes.empty()) {
        return {};
    }
    const QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    // A failed decode returns the null image as it is; decoded images are converted to RGB32.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

namespace {

// Positions and shifts (caption button coordinates, caption text shifts) keep their meaning
// within this distance, far past any screen, so that the window arithmetic on them cannot
// overflow.
constexpr int kFarthestPosition = 1 << 20;

// The extent of an image along the way its frames or margins run. Without an image nothing
// is read, and a margin is only a length in window arithmetic, held like a position.
enum class Along { Width, Height };

// With a null image, margins and frame counts are only bounded by 1 << 20, not by a real extent.
int Extent(const QImage& image, Along along) {
    if (image.isNull()) {
        return kFarthestPosition;
    }
    return along == Along::Width ? image.width() : image.height();
}

class SkinLoader {
public:
    // Only references are kept, so the reader, the ini, the data and the report must outlive Load.
    SkinLoader(const TSkinReader& reader, const TQuickIni& ini, SkinData& data, SkinReport& report)
        : reader_(reader), ini_(ini), data_(data), report_(report) {}

    void Load() {
        data_.SkinName = ini_.ReadString("TitlebarSkin", "SkinName", "");
        LoadBorders();
        LoadColours();
        LoadCaptionButtons();
        LoadButtons();
        LoadTitle();
        // Each row is dispatched on its member's type, so LoadElement fills the right element
        // type.
        for (const ElementInfo& info : ElementTable()) {
            std::visit([&](auto field) { LoadElement(info, data_.*field); }, info.field);
        }
        // These counts are fixed here; they are not read from the description.
        data_.Buttons.FrameCount = 5;
        data_.Title.FrameCount = 2;
        // Runs after LoadButtons, where a count of 0 stands for a strip without a frame key.
        CompleteGlyphStrip(data_.Buttons.RadioImage, data_.Buttons.RadioFrameCount);
        CompleteGlyphStrip(data_.Buttons.CheckImage, data_.Buttons.CheckFrameCount);
        // Rebuilt here because the constructor made the brush from the default ButtonFace, not the
        // loaded one.
        data_.FaceBrush = QBrush(ToQColor(data_.SkinColours.ButtonFace));
        data_.Empty = false;
    }

private:
    int Integer(std::string_view section, std::string_view key, int fallback) const {
        return ini_.ReadInteger(section, key, fallback);
    }
    std::string Text(std::string_view section, std::string_view key) const {
        return ini_.ReadString(section, key, "");
    }
    QImage Image(std::string_view section, std::string_view key) const {
        return LoadSkinImage(reader_, Text(section, key));
    }
    TColor Colour(std::string_view section, std::string_view key, TColor fallback) const {
        return ParseColour(Text(section, key), fallback);
    }

    // `read` brought within low .. high (low when high is below it); a value that had to
    // change is reported with the key it came from.
    int Clamp(std::string_view section, std::string_view key, int read, int low, int high) const {
        // The max lets std::clamp always get low <= high. E.g. a read value of 12 against an image
        // 8 wide is used as 8 and reported; with low 1 and high 0, 1 is used.
        const int used = std::clamp(read, low, std::max(low, high));
        if (used != read) {
            report_.NoteClampedValue({std::string(section), std::string(key), read, used});
        }
        return used;
    }
    // A fixed margin of an image: 0 .. the image's extent.
    int Margin(std::string_view section, std::string_view key, int fallback, const QImage& image,
               Along along) const {
        // Bounds a margin to 0 .. the image's width or height; a negative value becomes 0 and is
        // reported.
        return Clamp(section, key, Integer(section, key, fallback), 0, Extent(image, along));
    }
    // A number of frames: at least 1, and no more than the image has pixels to cut.
    int FrameCount(std::string_view section, std::string_view key, int read, const QImage& image,
                   Along along) const {
        // E.g. a read value of 0 becomes 1, and 50 frames in a 20-pixel-wide image become 20; both
        // are reported.
        return Clamp(section, key, read, 1, Extent(image, along));
    }
    int Position(std::string_view section, std::string_view key) const {
        // Positions missing from the description are 0; values beyond ±1048576 are clamped and
        // reported.
        return Clamp(section, key, Integer(section, key, 0), -kFarthestPosition, kFarthestPosition);
    }

    void LoadBorders() {
        for (TDataSkinBorder* border :
             {&data_.LeftBorder, &data_.RightBorder, &data_.TopBorder, &data_.BottomBorder}) {
            // The name is the prefix of every key: e.g. LeftFrame, LeftStretch, LeftTrans,
            // LeftTopHeight.
            const std::string& b = border->Name;
            border->Image = Image("Personality", b);
            // Top and bottom strips run across and stack their frames; the side strips run
            // down and hold their frames side by side.
            const bool across = border == &data_.TopBorder || border == &data_.BottomBorder;
            const Along frames = across ? Along::Height : Along::Width;
            const Along length = across ? Along::Width : Along::Height;
            border->FrameCount =
                FrameCount("Personality", b + "Frame", Integer("Personality", b + "Frame", 1),
                           border->Image, frames);
            // The Stretch key is kept in Tile, default 1.
            border->Tile = Integer("Personality", b + "Stretch", 1);
            border->Trans = Integer("Personality", b + "Trans", 1);
            // The two keys give the fixed lengths at the start and the end of the strip,
            // whichever way it runs.
            const int start = Margin("Personality", b + "TopHeight", 0, border->Image, length);
            const int end = Margin("Personality", b + "BotHeight", 0, border->Image, length);
            // E.g. TopBorder keeps TopHeight in LeftWidth and BotHeight in RightWidth, while the
            // side borders keep them as TopHeight and BottomHeight.
            border->LeftWidth = across ? start : 0;
            border->RightWidth = across ? end : 0;
            border->TopHeight = across ? 0 : start;
            border->BottomHeight = across ? 0 : end;
        }
    }

    void LoadColours() {
        TSkinColours& colours = data_.SkinColours;
        for (const ColourKey& key : kColourKeys) {
            // Each fallback is worked out from the colours read so far, so Menubar defaults to the
            // ButtonFace just read from the description or defaulted.
            colours.*key.field = Colour("Colours", key.name, FallbackColour(key, colours));
        }

        // Extra colours come from each section whose upper-cased name starts with COLOUR but is
        // not COLOURS, in file order. The "color" key defaults to the system window-text colour.
        for (const std::string& section : ini_.ReadSections()) {
            const std::string upper = AsciiUpper(section);
            if (upper.starts_with("COLOUR") && upper != "COLOURS") {
                data_.ExtraColours.push_back(
                    Colour(section, "color", SystemColour(kColourWindowText)));
            }
        }
    }

    void LoadCaptionButtons() {
        // Sections for push buttons, radio buttons and check boxes share the BUTTON prefix but are
        // not caption buttons.
        static constexpr std::array<std::string_view, 4> kNotCaptionButtons{
            "BUTTON", "BUTTONS", "BUTTON.RADIO", "BUTTON.CHECKBOX"};
        std::vector<std::string> sections;
        for (const std::string& section : ini_.ReadSections()) {
            const std::string upper = AsciiUpper(section);
            if (!upper.starts_with("BUTTON") ||
                std::find(kNotCaptionButtons.begin(), kNotCaptionButtons.end(), upper) !=
                    kNotCaptionButtons.end()) {
                continue;
            }
            // A section with Action -1 is kept only when Visibility is given as 0; a missing
            // Visibility reads as -1, so the section is skipped.
            if (Integer(section, "Action", 0) == -1 && Integer(section, "Visibility", -1) != 0) {
                continue;
            }
            sections.push_back(section);
        }
        auto& buttons = data_.CaptionButtons;
        // Three slots after the skin's own buttons hold the MDI buttons; assign resets every slot
        // to a default button.
        buttons.assign(sections.size() + 3, TDataSkinSysButton());
        for (size_t i = 0; i < sections.size(); ++i) {
            LoadCaptionButton(sections[i], buttons[i]);
        }

        QImage strip = Image("MDICONTROLS", "Image");
        for (int i = 0; i < 3; ++i) {
            TDataSkinSysButton& mdi = buttons[sections.size() + i];
            // The three MDI buttons get Actions 7, 8 and 9.
            mdi.Action = 7 + i;
            mdi.Align = mdi.Visibility = mdi.Visibility1 = 100;
            mdi.FrameCount = 4;
            mdi.CombineOp = 0;
            // Without a strip the MDI buttons have no image and keep Xcoord 0.
            if (strip.isNull()) {
                continue;
            }
            // The strip is cut into 12 equal frames, 4 per button, and the width remainder is
            // dropped. E.g. a strip 192 wide gives w = 16, so button i takes x 64i to 64i + 63,
            // and the Xcoords are 60, 40 and 20.
            const int w = strip.width() / 12;
            mdi.Image = strip.copy(4 * w * i, 0, 4 * w, strip.height());
            mdi.Xcoord = (w + 4) * (3 - i);
        }
    }

    void LoadCaptionButton(const std::string& section, TDataSkinSysButton& button) const {
        button.Name = AsciiUpper(section);
        button.Action = Integer(section, "Action", 0);
        button.Align = Integer(section, "Align", 0);
        button.Xcoord = Position(section, "Xcoord");
        button.Ycoord = Position(section, "Ycoord");
        button.Visibility = Integer(section, "Visibility", 0);
        // Visibility1 defaults to -1 for Action -1 buttons, otherwise to 0.
        button.Visibility1 = Integer(section, "Visibility1", button.Action == -1 ? -1 : 0);
        button.CombineOp = Integer(section, "CombineOp", -1);
        button.Image = Image(section, "ButtonImage");
        const int frames = Integer(section, "frame", 0);
        // A missing or 0 frame key leaves the count to be derived from the image below.
        if (frames != 0) {
            button.FrameCount = FrameCount(section, "frame", frames, button.Image, Along::Width);
            return;
        }
        button.FrameCount = 6;
        if (!button.Image.isNull()) {
            // A non-null image has a positive height. E.g. an image of 60 x 20 has ratio 3 and
            // gets 3 frames; one of 120 x 20 has ratio 6 and gets 6.
            const double ratio = static_cast<double>(button.Image.width()) / button.Image.height();
            button.FrameCount = ratio <= 3.8 ? 3 : 6;
        }
        if (button.Action < 0) {
            // Buttons with a negative Action always get 6 frames, whatever their image.
            button.FrameCount = 6;
        }
        // Icon buttons show the window's icon instead of their image.
        if (button.Action == 3 || button.Action == 11) {
            button.Image = QImage();
        }
    }

    void ReadColours(std::string_view section, TDataSkinObject& element) const {
        // -1 stands for a colour that is not given.
        element.NormalColour = Integer(section, "NormalColour", -1);
        element.MouseOverColour = Integer(section, "MouseOverColour", -1);
        element.PressedColour = Integer(section, "PressedColour", -1);
        // The "2" colours default to the loaded ButtonText, so LoadColours must run first.
        const TColor text = data_.SkinColours.ButtonText;
        element.NormalColour2 = Colour(section, "NormalColour2", text);
        element.MouseOverColour2 = Colour(section, "MouseOverColour2", text);
        element.PressedColour2 = Colour(section, "PressedColour2", text);
    }

    // The margins of the element's image, read once the image is known.
    void ReadMargins(std::string_view section, TDataSkinObject& element) const {
        const QImage& image = element.Image;
        element.LeftWidth = Margin(section, "LeftWidth", 0, image, Along::Width);
        element.RightWidth = Margin(section, "RightWidth", 0, image, Along::Width);
        element.TopHeight = Margin(section, "TopHeight", 0, image, Along::Height);
        element.BottomHeight = Margin(section, "BottomHeight", 0, image, Along::Height);
        // Trans defaults to 0 here; the borders default it to 1.
        element.Trans = Integer(section, "Trans", 0);
    }

    // A glyph strip's frame key; 0 leaves the count to be derived from the strip.
    int GlyphFrameCount(std::string_view key, const QImage& strip) const {
        const int frames = Integer("Buttons", key, 0);
        return frames == 0 ? 0 : FrameCount("Buttons", key, frames, strip, Along::Width);
    }

    void LoadButtons() {
        TDataSkinButton& b = data_.Buttons;
        b.Image = Image("Buttons", "Bitmap");
        ReadMargins("Buttons", b);
        b.Tile = Integer("Buttons", "Tile", 0);
        b.CheckImage = Image("Buttons", "CheckButton");
        b.RadioImage = Image("Buttons", "RadioButton");
        ReadColours("Buttons", b);
        b.RadioFrameCount = GlyphFrameCount("RadioButtonFrame", b.RadioImage);
        b.CheckFrameCount = GlyphFrameCount("CheckButtonFrame", b.CheckImage);
        // These flags only record whether the key has a non-empty value, however ParseColour reads
        // that value.
        b.HasNormalColour2 = !Text("Buttons", "NormalColour2").empty();
        b.HasMouseOverColour2 = !Text("Buttons", "MouseOverColour2").empty();
        b.HasPressedColour2 = !Text("Buttons", "PressedColour2").empty();
    }

    void LoadTitle() {
        TDataSkinTitle& t = data_.Title;
        t.Image = Image("Personality", "TextBack");
        // The title reuses the margin fields for shifts, so they are bounded as positions and not
        // by its image.
        t.LeftWidth = Position("Personality", "TextShift");
        t.TopHeight = Position("Personality", "TextShiftVert");
        t.RightWidth = Position("Personality", "TextRightClip");
        t.BottomHeight = 0;
        t.TextAlignment = Integer("Personality", "TextAlignment", 0);
        t.TextBackground = Integer("Personality", "Textbackground", 0);
        t.FontHeight = Integer("Fonts", "FontHeight", 14);
        t.TextBackLeft = Margin("Personality", "TXTBackleft", 0, t.Image, Along::Width);
        t.TextBackRight = Margin("Personality", "TXTBackRight", 0, t.Image, Along::Width);
        // Reset before ReadRGB, so the colour stays not given unless all three parts are present.
        t.ActiveTextColour = TDataSkinTitle::kNotGiven;
        t.InactiveTextColour = TDataSkinTitle::kNotGiven;
        ReadRGB("Personality", "ActiveText", t.ActiveTextColour);
        ReadRGB("Personality", "InActiveText", t.InactiveTextColour);
    }

    // Sets `colour` from the keys name + "R", "G", "B" only when all three are 0 or more.
    void ReadRGB(std::string_view section, const std::string& name, TColor& colour) const {
        const int r = Integer(section, name + "R", -1);
        const int g = Integer(section, name + "G", -1);
        const int b = Integer(section, name + "B", -1);
        // E.g. ActiveTextR=255 and ActiveTextG=0 with ActiveTextB missing leave the colour
        // unchanged.
        if (r >= 0 && g >= 0 && b >= 0) {
            colour = Rgb(r, g, b);
        }
    }

    template <typename Element>
    void LoadElement(const ElementInfo& info, std::optional<Element>& slot) const {
        // A section without an image key leaves the element absent.
        slot.reset();
        const std::string section(info.section);
        const std::string imageName = Text(section, info.imageKey);
        if (imageName.empty()) {
            return;
        }
        // The element exists once the key has a value, even when the image fails to load; its
        // margins and frame count are then bounded only by the far position.
        Element& e = slot.emplace();
        e.Name = section;
        e.Image = LoadSkinImage(reader_, imageName);
        // The table's fixed count is used as it stands; otherwise FrameCount, default 3, is
        // clamped to the image width.
        e.FrameCount = info.frameCount != 0
                           ? info.frameCount
                           : FrameCount(section, "FrameCount", Integer(section, "FrameCount", 3),
                                        e.Image, Along::Width);
        // The menu bar reads only a tile flag and two width margins, both defaulting to 1.
        if (info.keys == KeySet::MenuBar) {
            e.TopHeight = e.BottomHeight = 0;
            e.Tile = Integer(section, "TileMenu", 0);
            e.LeftWidth = Margin(section, "TileLeftMenu", 1, e.Image, Along::Width);
            e.RightWidth = Margin(section, "TileRightMenu", 1, e.Image, Along::Width);
            return;
        }
        // Border elements read no Style.
        if (info.keys != KeySet::Border) {
            e.Style = Integer(section, "Style", 0);
        }
        ReadMargins(section, e);
        e.Tile = Integer(section, "Tile", 0);
        if constexpr (std::is_same_v<Element, TDataSkinBorder>) {
            if (!info.secondImageKey.empty()) {
                e.Image2 = Image(section, info.secondImageKey);
            }
        }
        // Progress stops here, so it reads no colours and keeps any Tile value, even one above 1.
        if (info.keys == KeySet::Progress) {
            return;
        }
        ReadColours(section, e);
        // A Tile above 1 becomes 0; a negative Tile is kept.
        if (e.Tile > 1) {
            e.Tile = 0;
        }
        if constexpr (std::is_same_v<Element, TDataSkinBoxLabel>) {
            e.BackgroundAlignment = Integer(section, "BackgroundAlignment", 0);
            e.BackgroundLeftShift = Position(section, "BackgroundLeftShift");
            e.BackgroundRightShift = Position(section, "BackgroundRightShift");
        }
        if constexpr (std::is_same_v<Element, TDataSkinBorder>) {
            // Compared by slot address because Tabs and the UpDown elements share this element
            // type. The mirrored copy replaces any second image read above.
            if (&slot == &data_.ComboButton && !e.Image.isNull()) {
                e.Image2 = e.Image;
                MirrorHorizontal(e.Image2);
            }
        }
    }

    // A glyph strip without a frame key has frames of 13 pixels (image lower than 16) or
    // 16 pixels, and at least 4 of them.
    static void CompleteGlyphStrip(const QImage& strip, int& frameCount) {
        if (frameCount != 0) {
            return;
        }
        // E.g. a 52 x 13 strip has 13-pixel frames and 4 of them; a 32 x 16 strip gives 2, which
        // is raised to 4.
        const int frame = strip.height() < 16 ? 13 : 16;
        frameCount = std::max(strip.width() / frame, 4);
    }

    const TSkinReader& reader_;
    const TQuickIni& ini_;
    SkinData& data_;
    SkinReport& report_;
};

} // namespace

bool LoadSkin(std::span<const uint8_t> skinFile, SkinData& data, SkinReport& report) {
    TSkinReader reader;
    // On failure `data` is left untouched.
    if (!reader.ReadSkin(skinFile, report)) {
        return false;
    }
    std::string descriptionName;
    TQuickIni ini;
    ini.LoadFromStream(reader.FindEntry(".ini", descriptionName));

    // Loading into a fresh value and moving it in only at the end means `data` never holds a
    // partly loaded skin.
    SkinData loaded;
    // These are carried over from the previous data because the description does not supply them.
    loaded.MenuGlyphs = data.MenuGlyphs;
    loaded.FallbackIcon = data.FallbackIcon;
    loaded.NcPaintEnabled = data.NcPaintEnabled;
    SkinLoader(reader, ini, loaded, report).Load();
    data = std::move(loaded);
    return true;
}

} // namespace vellumo::skin
