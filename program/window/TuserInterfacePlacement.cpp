// The main window's size and place on its screen.
#include "program/window/TuserInterface.h"

#include "program/window/WindowPlacement.h"

#include <QScreen>
#include <QWindow>

namespace {

constexpr QSize clientSize(1095, 807);

} // namespace

void TuserInterface::FitToScreen()
{
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) {
        return;
    }
    const QWindow* handle = windowHandle();
    fittedFrameMargins = handle != nullptr ? handle->frameMargins() : QMargins();
    const QSize frameExtent(fittedFrameMargins.left() + fittedFrameMargins.right(),
                            fittedFrameMargins.top() + fittedFrameMargins.bottom());
    const QRect frame = PlaceWindowFrame(clientSize + frameExtent, shownOn->availableGeometry());
    setFixedSize(frame.size() - frameExtent);
    // A window's position is that of its frame.
    move(frame.topLeft());
}

// The frame is known only once the window is shown, on some systems a little later.
void TuserInterface::FitToScreenForNewFrame()
{
    const QWindow* handle = windowHandle();
    if (handle != nullptr && handle->frameMargins() != fittedFrameMargins) {
        FitToScreen();
    }
}

void TuserInterface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitToScreenForNewFrame();
}

void TuserInterface::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    FitToScreenForNewFrame();
}
