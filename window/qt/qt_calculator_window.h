#pragma once

#include "window/calculator_window.h"
#include "window/frm_calc_layout.h"
#include "window/qt/message_box.h"

#include <QMainWindow>

#include <array>

class QLineEdit;

namespace orvante {

class ClientArea;

// frmCalc on Qt Widgets. The menu bar sits above the client area, which holds the controls
// at their layout rectangles. Every native event of a control goes to dispatch().
class QtCalculatorWindow final : public QMainWindow, public CalculatorWindow {
    Q_OBJECT

public:
    explicit QtCalculatorWindow(MessagePresenter presenter = ShowMessageBox,
                                QWidget* parent = nullptr);

    void focusFirstNumber() override;
    std::u16string decimalSeparator() const override;
    void endApplication() override;

protected:
    std::u16string boxText(Box box) const override;
    void replaceText(Box box, std::u16string_view text) override;
    void presentMessage(std::u16string_view title, std::u16string_view message) override;
    void announce(Box box, std::u16string_view text) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void wireEvents(ControlId id, QWidget& control);
    void applyColours();
    QWidget& control(ControlId id) const;
    QLineEdit& box(Box id) const;

    MessagePresenter presenter_;
    ClientArea* client_;
    std::array<QWidget*, kFrmCalcControls.size()> controls_{};
    bool placed_ = false;
};

} // namespace orvante
