// A native Wayland window for the tests to click and type into: maximized (fullscreen with
// --fullscreen), it prints
// "ready" once shown, "focus" whenever it gets the keyboard, "press X Y" (global points) for
// every button press and "key T" for every key that types text T. Run with
// QT_QPA_PLATFORM=wayland.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Witness final : public QWidget {
  public:
    Witness() { setFocusPolicy(Qt::StrongFocus); }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->globalPosition();
        say(QString("press %1 %2").arg(at.x()).arg(at.y()));
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->text().isEmpty()) say("key " + event->text());
    }
    void focusInEvent(QFocusEvent*) override { say("focus"); }
    void showEvent(QShowEvent*) override {
        QTimer::singleShot(0, this, [] { say("ready"); });
    }

  private:
    static void say(const QString& line) {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Witness window;
    window.setWindowTitle("witness");
    if (QCoreApplication::arguments().contains("--fullscreen")) {
        window.showFullScreen();
    } else {
        window.showMaximized();
    }
    return QApplication::exec();
}
