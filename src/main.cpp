#include "app/Title.h"
#include "platform/Forms.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tavrelo"));
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/tavrelo.png")));
    // Windows that are loaded but hidden must not keep the program alive, and some stay loaded while hidden,
    // so the registry decides when the program ends.
    app.setQuitOnLastWindowClosed(false);
    Forms::setQuitHandler([](int code) { QCoreApplication::exit(code); });

    Forms::show<Title>();
    if (Forms::programEnded())
        return Forms::exitCode();
    return app.exec();
}
