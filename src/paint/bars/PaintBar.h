#pragma once

#include "ui/VqSprite.h"

namespace velquo {

class MovieClip;

/// The quarter of the centre area in which a bar stands.
struct Quadrant {
    bool right = false;
    bool bottom = false;
};

/// A list that opens from a bar. It has a clip for each of two sides, of which one is in use.
class PopupList {
public:
    /// Adds both clips to the bar, hidden.
    void create(Container& bar, const QString& firstClip, const QString& secondClip);
    /// Calls `handler` at a tap on the named child of either clip.
    void onTap(const QString& childName, const Listener& handler);

    void useFirstSide(bool first);
    bool isOpen() const;
    void hide();
    void toggle();

private:
    std::array<std::shared_ptr<MovieClip>, 2> clips_;
    std::size_t side_ = 0;
};

/// A round bar that the user can drag about, and whose lists open towards the middle of the area.
class PaintBar : public VqSprite {
public:
    /// The last release ended a drag, so the click that follows is no tap.
    bool dragEnd = false;

    /// The part by which the bar is dragged.
    virtual Node& handle() = 0;
    virtual void updatePosition(Quadrant quadrant) = 0;
    /// Closes the lists.
    virtual void hide() = 0;

protected:
    static double discRadius();
    /// Adds the grey disc.
    std::shared_ptr<Sprite> addDisc();
};

} // namespace velquo
