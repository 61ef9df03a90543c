/*
 * Implements the "skin" command with three actions: pack a folder into a skin file, unpack a skin
 * file into a folder, and inspect a skin file. RunSkin picks the action from the first argument,
 * and InputAndOutput reads the "INPUT -o OUTPUT" pair used by pack and unpack. ReadFile and
 * WriteFile turn file problems into a stderr line and a false or empty result, so each action can
 * stop with kFailure. Inspect reads the container with a TSkinReader for its entry list, then
 * loads the same bytes into SkinData. One TerminalReport serves both steps, showing refusals and
 * collecting clamped values that are printed last.
 */
#include "skin_commands.h"

#include "platform/code_page.h"
#include "platform/file_io.h"
#include "skin/data/skin_colours.h"
#include "skin/data/skin_elements.h"
#include "skin/data/skin_loader.h"
#include "skin/data/skin_reader.h"
#include "skin/data/skin_writer.h"
#include "text/ascii.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

namespace vellumo::cli {

namespace {

namespace fs = std::filesystem;
using skin::Bytes;

// The error_code overloads keep filesystem checks from throwing. Checking for a regular file first
// lets a folder or a missing path get its own message before any read is tried.
std::optional<Bytes> ReadFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        std::cerr << "vellumo-cli skin: cannot read " << path.string()
                  << (fs::exists(path, error) ? ": not a regular file\n" : ": no such file\n");
        return std::nullopt;
    }
    // A runtime_error from ReadWholeFile becomes a stderr line. The text is then copied byte for
    // byte into the Bytes container.
    try {
        const std::string contents = ReadWholeFile(path);
        return Bytes(contents.begin(), contents.end());
    } catch (const std::runtime_error& error) {
        std::cerr << "vellumo-cli skin: " << error.what() << "\n";
        return std::nullopt;
    }
}

// The bytes are passed to ReplaceFileContents as a char view of the same memory. A runtime_error
// is reported on stderr and turned into false.
bool WriteFile(const fs::path& path, const Bytes& bytes) {
    try {
        ReplaceFileContents(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return true;
    } catch (const std::runtime_error& error) {
        std::cerr << "vellumo-cli skin: " << error.what() << "\n";
        return false;
    }
}

// Shows the skin engine's message on stderr, its carriage return as a line break, and keeps
// the values the loader clamped.
class TerminalReport : public skin::SkinReport {
public:
    // The file name is used only in the refusal message.
    explicit TerminalReport(std::string file) : file_(std::move(file)) {}
    // Any message from the skin engine is treated as a refusal of the file. Carriage returns
    // become line breaks so that multi-line messages show properly in a terminal.
    void ShowMessage(const std::string& text) override {
        std::string shown = text;
        std::replace(shown.begin(), shown.end(), '\r', '\n');
        std::cerr << "vellumo-cli skin: " << file_
                  << " is refused (not a skin container of version 20000):\n"
                  << shown << "\n";
    }
    // Values are kept in the order the loader reports them, and PrintClampedValues prints them in
    // that order.
    void NoteClampedValue(const skin::ClampedValue& value) override { clamped.push_back(value); }

    std::vector<skin::ClampedValue> clamped;

private:
    std::string file_;
};

// Arguments of the form "INPUT -o OUTPUT".
std::optional<std::pair<std::string, std::string>> InputAndOutput(std::span<char* const> args) {
    // Exactly three arguments are needed, with "-o" first or second. "in -o out" and "-o out in"
    // both give (in, out), while "in out -o" is refused.
    if (args.size() == 3 && std::string_view(args[1]) == "-o") {
        return std::pair{std::string(args[0]), std::string(args[2])};
    }
    if (args.size() == 3 && std::string_view(args[0]) == "-o") {
        return std::pair{std::string(args[2]), std::string(args[1])};
    }
    return std::nullopt;
}

// The comparison ignores case, so "FACE.BMP" has the ending ".bmp".
bool HasEnding(std::string name, std::string_view ending) {
    name = AsciiLower(name);
    return name.size() >= ending.size() && name.ends_with(ending);
}

// Builds the entry list from the folder's regular files, reads them all, packs them, and writes
// the output only if every step before has worked. Subfolders and other non-regular items are
// skipped without comment.
int Pack(const std::string& folder, const std::string& output) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        std::cerr << "vellumo-cli skin: " << folder << " is not a folder\n";
        return kFailure;
    }
    std::vector<std::string> descriptions;
    std::vector<std::string> images;
    for (const auto& item : fs::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        if (!item.is_regular_file()) {
            continue;
        }
        // The description test looks for ".ini" anywhere in the name and runs before the image
        // test. So both "skin.ini.txt" and "x.ini.bmp" count as descriptions, and any other file
        // ends the pack.
        if (AsciiLower(name).find(".ini") != std::string::npos) {
            descriptions.push_back(name);
        } else if (HasEnding(name, ".bmp")) {
            images.push_back(name);
        } else {
            std::cerr << "vellumo-cli skin: " << folder << " holds " << name
                      << ", which is neither the description (.ini) nor a .bmp image\n";
            return kFailure;
        }
    }
    // A failed folder listing, or a count of descriptions other than one, ends the pack before any
    // file is read.
    if (error || descriptions.size() != 1) {
        std::cerr << "vellumo-cli skin: " << folder
                  << " must hold exactly one description file whose name contains .ini\n";
        return kFailure;
    }
    // The entries go in with the description first and then the images in byte order of their
    // names, e.g. "b.bmp" and "A.bmp" become "A.bmp", "b.bmp".
    std::sort(images.begin(), images.end());
    std::vector<std::string> names{descriptions.front()};
    names.insert(names.end(), images.begin(), images.end());
    for (const std::string& name : names) {
        // The inputs are compared with the output by file identity, not by spelling, so
        // "./out.skn" and "out.skn" are caught as the same file.
        if (fs::equivalent(output, fs::path(folder) / name, error)) {
            std::cerr << "vellumo-cli skin: the output " << output << " is the input " << name
                      << " of " << folder << "; choose a file outside the inputs\n";
            return kFailure;
        }
        // file_size reassigns error, so the size test below looks only at this call. An image
        // above TLZH::kMaxImageSize is refused before its bytes are read.
        const auto size = fs::file_size(fs::path(folder) / name, error);
        if (!error && size > skin::TLZH::kMaxImageSize) {
            std::cerr << "vellumo-cli skin: " << name << " holds " << size
                      << " bytes, more than a skin of at most " << skin::TLZH::kMaxImageSize
                      << " bytes can hold\n";
            return kFailure;
        }
    }
    // Every input is read before packing. A single failed read stops the action and leaves the
    // output untouched.
    std::vector<skin::SkinEntry> entries;
    for (const std::string& name : names) {
        const auto bytes = ReadFile(fs::path(folder) / name);
        if (!bytes) {
            return kFailure;
        }
        entries.push_back({name, *bytes});
    }
    Bytes packed;
    try {
        packed = skin::PackSkin(entries);
    } catch (const std::invalid_argument& problem) {
        std::cerr << "vellumo-cli skin: " << problem.what() << "\n";
        return kFailure;
    }
    if (!WriteFile(output, packed)) {
        return kFailure;
    }
    std::cout << "packed " << entries.size() << " entries into " << output << " (" << packed.size()
              << " bytes)\n";
    return kSuccess;
}

// Gives back a reader only when the file could be read and ReadSkin accepted it. A refusal has
// already been shown on stderr by the TerminalReport.
std::optional<skin::TSkinReader> OpenSkin(const std::string& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) {
        return std::nullopt;
    }
    skin::TSkinReader reader;
    TerminalReport report(file);
    if (!reader.ReadSkin(*bytes, report)) {
        return std::nullopt;
    }
    return reader;
}

// An entry name that is safe as a file name in the output folder.
bool IsPlainFileName(const std::string& name) {
    // The four-character string is built with an explicit length so that the NUL byte is one of
    // the characters searched for. A plain literal would end before it. Names such as "", ".",
    // "..", "a/b", "c:x" and "a\b" are rejected.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

int Unpack(const std::string& file, const std::string& folder) {
    const auto reader = OpenSkin(file);
    if (!reader) {
        return kFailure;
    }
    std::error_code error;
    // create_directories leaves an existing folder alone. The is_directory check that follows
    // catches both a failed creation and a path that names a file.
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) {
        std::cerr << "vellumo-cli skin: cannot create the folder " << folder << "\n";
        return kFailure;
    }
    int written = 0;
    std::vector<std::string> seen;
    for (const std::string& name : reader->Names()) {
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            continue; // only the first entry of a name is ever read
        }
        // "written" counts only files actually written, so duplicates and skipped names do not
        // raise the count that is printed.
        seen.push_back(name);
        if (!IsPlainFileName(name)) {
            std::cerr << "vellumo-cli skin: skipping the entry \"" << name
                      << "\", which is no plain file name\n";
            continue;
        }
        // The first failed write ends the action with kFailure, and files written before it stay
        // in the folder.
        if (!WriteFile(fs::path(folder) / name, reader->GetEntry(name))) {
            return kFailure;
        }
        ++written;
    }
    std::cout << "unpacked " << written << " entries into " << folder << "\n";
    return kSuccess;
}

// A system colour shows only its low byte. Any other colour prints its three low bytes, lowest
// first, e.g. 0x336699 prints "153,102,51".
std::string ColourText(skin::TColor colour) {
    if (skin::IsSystemColour(colour)) {
        return "system colour " + std::to_string(colour & 0xFF);
    }
    return std::to_string(colour & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + "," +
           std::to_string((colour >> 16) & 0xFF);
}

// A null image prints "no image", and any other image prints width x height, e.g. "120x24".
std::string SizeText(const QImage& image) {
    return image.isNull() ? "no image"
                          : std::to_string(image.width()) + "x" + std::to_string(image.height());
}

void PrintBorders(const skin::SkinData& data) {
    std::cout << "borders (thickness = image size div frames):\n";
    // The frames of a border share one image, so one frame's thickness is the image size divided
    // by FrameCount. Top and bottom borders use the height and the sides use the width, e.g. a
    // 300x40 top image with 2 frames gives 20 px. A FrameCount of 0 prints 0 instead of dividing.
    const auto thickness = [](const skin::TDataSkinBorder& border, bool across) {
        const int size = across ? border.Image.height() : border.Image.width();
        return border.FrameCount > 0 ? size / border.FrameCount : 0;
    };
    for (const auto* border :
         {&data.LeftBorder, &data.TopBorder, &data.RightBorder, &data.BottomBorder}) {
        // Top and bottom are recognised by comparing the border's address with those two members.
        const bool across = border == &data.TopBorder || border == &data.BottomBorder;
        // For top and bottom, the fixed parts are the left and right widths; for the sides, they
        // are the top and bottom heights. A Tile of 1 prints as stretched, and any other value as
        // repeated.
        std::cout << "  " << border->Name << ": " << thickness(*border, across) << " px, image "
                  << SizeText(border->Image) << ", " << border->FrameCount << " frames, fixed "
                  << (across ? border->LeftWidth : border->TopHeight) << "/"
                  << (across ? border->RightWidth : border->BottomHeight) << ", middle "
                  << (border->Tile == 1 ? "stretched" : "repeated") << ", trans " << border->Trans
                  << "\n";
    }
}

void PrintColours(const skin::SkinData& data) {
    std::cout << "colours:\n";
    for (const skin::ColourKey& key : skin::kColourKeys) {
        // key.field is a pointer to a member of SkinColours, so each entry of kColourKeys reads
        // its own colour in table order.
        std::cout << "  " << key.name << ": " << ColourText(data.SkinColours.*key.field) << "\n";
    }
    for (const skin::TColor colour : data.ExtraColours) {
        std::cout << "  extra: " << ColourText(colour) << "\n";
    }
}

void PrintCaptionButtons(const skin::SkinData& data) {
    std::cout << "caption buttons:\n";
    for (const auto& b : data.CaptionButtons) {
        // A button with an empty name is printed as "(MDI child)".
        std::cout << "  " << (b.Name.empty() ? "(MDI child)" : b.Name) << ": action " << b.Action
                  << ", align " << b.Align << ", at " << b.Xcoord << "," << b.Ycoord << ", "
                  << b.FrameCount << " frames, image " << SizeText(b.Image) << ", visibility "
                  << b.Visibility << "/" << b.Visibility1 << "\n";
    }
}

void PrintElements(const skin::SkinData& data) {
    const skin::TDataSkinButton& b = data.Buttons;
    const skin::TDataSkinTitle& t = data.Title;
    std::cout << "title: text background " << SizeText(t.Image) << ", alignment " << t.TextAlignment
              << ", shift " << t.LeftWidth << "/" << t.TopHeight << ", right clip " << t.RightWidth
              << "\n";
    std::cout << "buttons: " << SizeText(b.Image) << ", 5 frames, margins " << b.LeftWidth << ","
              << b.TopHeight << "," << b.RightWidth << "," << b.BottomHeight << "; check "
              << SizeText(b.CheckImage) << " in " << b.CheckFrameCount << " frames; radio "
              << SizeText(b.RadioImage) << " in " << b.RadioFrameCount << " frames\n";
    std::cout << "elements:\n";
    for (const skin::ElementInfo& info : skin::ElementTable()) {
        // ElementOf gives null for an element the skin lacks, and that element is listed as
        // missing instead of being skipped.
        const skin::TDataSkinObject* element = skin::ElementOf(data, info);
        std::cout << "  " << info.section;
        if (info.section == "Personality") {
            std::cout << " (menu bar)";
        }
        if (!element) {
            std::cout << ": missing\n";
            continue;
        }
        std::cout << ": " << SizeText(element->Image) << ", " << element->FrameCount
                  << " frames, margins " << element->LeftWidth << "," << element->TopHeight << ","
                  << element->RightWidth << "," << element->BottomHeight << ", tile "
                  << element->Tile << ", trans " << element->Trans << "\n";
    }
}

// The description values the loader had to bring within their images, as it used them.
void PrintClampedValues(const std::vector<skin::ClampedValue>& clamped) {
    std::cout << "clamped values (section, key: value read -> value used):\n";
    // The heading is always printed, followed by "none" when the loader clamped nothing.
    if (clamped.empty()) {
        std::cout << "  none\n";
    }
    for (const skin::ClampedValue& value : clamped) {
        std::cout << "  [" << value.section << "] " << value.key << ": " << value.read << " -> "
                  << value.used << "\n";
    }
}

// Parses the bytes twice: ReadSkin for the entry list and sizes, then LoadSkin for the skin's
// contents. Both use the same report, so clamped values from the load show up at the end.
int Inspect(const std::string& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) {
        return kFailure;
    }
    skin::TSkinReader reader;
    TerminalReport report(file);
    if (!reader.ReadSkin(*bytes, report)) {
        return kFailure;
    }
    std::cout << "entries: " << reader.Names().size() << "\n";
    for (size_t i = 0; i < reader.Names().size(); ++i) {
        std::cout << "  " << reader.Names()[i] << "\t" << reader.SizeOf(i) << "\n";
    }

    skin::SkinData data;
    skin::LoadSkin(*bytes, data, report);
    // The skin name is stored in code page 936 and is converted so that stdout stays UTF-8.
    std::cout << "skin name: " << Cp936ToUtf8(data.SkinName) << "\n";
    PrintBorders(data);
    PrintColours(data);
    PrintCaptionButtons(data);
    PrintElements(data);
    PrintClampedValues(report.clamped);
    return kSuccess;
}

int RunSkin(std::span<char* const> args) {
    // --help is honoured before the action is checked, so "skin --help" works without an action.
    if (WantsHelp(args)) {
        return PrintHelp(kSkinCommand);
    }
    if (args.empty()) {
        return UsageError(kSkinCommand, "expects pack, unpack or inspect");
    }
    const std::string_view action(args[0]);
    const auto rest = args.subspan(1);
    // inspect takes exactly one path. pack and unpack share the INPUT -o OUTPUT check and differ
    // only in the function they call.
    if (action == "inspect") {
        if (rest.size() != 1) {
            return UsageError(kSkinCommand, "inspect expects one skin file");
        }
        return Inspect(rest[0]);
    }
    if (action == "pack" || action == "unpack") {
        const auto paths = InputAndOutput(rest);
        if (!paths) {
            return UsageError(kSkinCommand, std::string(action) + " expects INPUT -o OUTPUT");
        }
        return action == "pack" ? Pack(paths->first, paths->second)
                                : Unpack(paths->first, paths->second);
    }
    return UsageError(kSkinCommand, "unknown action '" + std::string(action) + "'");
}

} // namespace

const Command kSkinCommand{
    "skin", "pack DIR -o FILE.skn | unpack FILE.skn -o DIR | inspect FILE.skn",
    "pack, unpack or describe a skin file",
    "pack DIR -o FILE.skn    packs a folder holding one description file (its name contains\n"
    "                        .ini) and .bmp images into a skin file of container version 20000.\n"
    "unpack FILE.skn -o DIR  writes every entry of a skin file into DIR (created when missing).\n"
    "inspect FILE.skn        lists the entries with their sizes and describes the skin: border\n"
    "                        thicknesses, colours, caption buttons, which elements exist and\n"
    "                        the description values clamped to fit their images.\n"
    "pack refuses an output that is one of its inputs and a skin larger than a reader accepts.\n"
    "Exit status 1 for a missing or unreadable file, for a refused skin file and for a refused\n"
    "pack; 2 for wrong arguments.\n",
    RunSkin};

} // namespace vellumo::cli
