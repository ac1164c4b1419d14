#include "calc/prepare_process.h"
#include "window/qt/application_identity.h"
#include "window/qt/qt_calculator_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    orvante::PrepareProcess();
    QApplication application(argc, argv);
    orvante::SetApplicationIdentity();

    // Shown centred on its screen; the focus starts in txtNum1.
    orvante::QtCalculatorWindow frmCalc;
    frmCalc.show();
    return QApplication::exec();
}
