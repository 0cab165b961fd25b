// Built into the program's own entry and objects, this ends the event loop once the main
// window has been painted for the first time. The process then times the program from its
// command line until its window shows the file it opened (or no file), and its ending.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class EndAtFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!ending && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            ending = true;
            // Queued, so that the painting that is under way finishes first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool ending = false;
};

void WatchForFirstPaint()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new EndAtFirstPaint(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)
