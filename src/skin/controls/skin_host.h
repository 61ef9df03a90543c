#pragma once

namespace vellumo::skin {

struct SkinData;

// What a control skin asks of the skinned window that holds its control. The form skin that
// creates a control skin implements it, and releases its control skins before it lets its
// window go, so a host outlives the control skins it serves.
class SkinHost {
public:
    // The skin in use at this moment, or null while none is active (no skin loaded, or the
    // window unskinned). Control skins ask at every paint and never keep the answer, since
    // the skin may change under them.
    virtual const SkinData* CurrentSkin() const = 0;

protected:
    SkinHost() = default;
    SkinHost(const SkinHost&) = default;
    SkinHost& operator=(const SkinHost&) = default;
    ~SkinHost() = default;
};

} // namespace vellumo::skin
