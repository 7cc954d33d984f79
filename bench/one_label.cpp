// The yardstick for the program's start: a Qt program with one label, ended
// at its first idle moment the same way.
#include "shell/first_idle.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label("Курсовая работа по тракторам и автомобилям");
    QuitAtFirstIdleWhenAsked(&label);
    label.show();
    return app.exec();
}
