#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setObjectName("Form1");
    fenster.setWindowTitle("Nachlader");
    fenster.show();
    return app.exec();
}
