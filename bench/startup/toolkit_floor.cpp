// The least any Qt calculator window pays: a window of the calculator's size with one menu
// entry, one line edit and one push button.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("&File"));
    auto* client = new QWidget(&window);
    client->setFixedSize(266, 179);
    auto* edit = new QLineEdit(client);
    edit->setGeometry(32, 8, 97, 19);
    auto* button = new QPushButton(QStringLiteral("+"), client);
    button->setGeometry(152, 8, 41, 25);
    window.setCentralWidget(client);
    window.show();
    return application.exec();
}
