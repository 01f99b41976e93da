#pragma once

#include "Framework/Dialogs/StaticLink.h"

#include "plat/Picture.h"

#include <cstdint>
#include <optional>
#include <vector>

// A static that shows the module's "IMAGE" resource of the control's id, drawn from the top
// left corner; only the part of the control the picture leaves uncovered is erased. It is a
// link only when the string table has a text with the control's id.
class CPictureCtrl : public CStaticLink
{
public:
    bool OnPaint(plat::PaintContext& dc) override;
    bool OnEraseBkgnd(plat::PaintContext& dc) override;

    const std::optional<plat::Picture>& Picture() const { return picture; }
    // Shrinks the control, from its top left corner, to the picture where the picture is smaller,
    // and repaints it.
    void FitToPicture();

protected:
    void PreSubclassWindow() override;

private:
    std::optional<plat::Picture> picture;
};

struct PictureSize
{
    int width = 0;
    int height = 0;
};

// Loads the "IMAGE" resource of id from the module's current resources into picture; false when
// there is none or it is empty.
bool LoadPictureResource(std::optional<plat::Picture>& picture, uint32_t id);
// Replaces picture with the one the bytes hold; a picture that does not decode leaves none.
bool LoadPictureFromFile(std::optional<plat::Picture>& picture, const std::vector<uint8_t>& bytes);
// The picture's size in device units; 0 and 0 without one.
PictureSize GetPictureSize(const std::optional<plat::Picture>& picture);
// Draws the whole picture upright into the rectangle, scaled to it; all four 0: at its own size
// from the top left corner.
bool RenderPicture(plat::PaintContext& dc, const std::optional<plat::Picture>& picture, int left, int top,
                   int right, int bottom);
