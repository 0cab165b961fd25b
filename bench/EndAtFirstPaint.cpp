// Built into the program's own entry and objects, this ends the event loop once the main
// window has been painted for the first time. The process then times the program from its
// command line until its window shows the file it opened (or no file), and its ending. A message
// box (a refused file, say) is answered at once: its text goes to standard error, and the
// process ends with status 1 instead of 0.
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int messageShownExitCode = 1;

class EndAtFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                std::fprintf(stderr, "%s\n", qPrintable(box->text()));
                messageShown = true;
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
            }
        }
        if (!ending && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow() && qobject_cast<QDialog*>(watched) == nullptr) {
            ending = true;
            // Queued, so that the painting that is under way finishes first.
            const int exitCode = messageShown ? messageShownExitCode : 0;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool ending = false;
    bool messageShown = false;
};

void WatchForFirstPaint()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new EndAtFirstPaint(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)
