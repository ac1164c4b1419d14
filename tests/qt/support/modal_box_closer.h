#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace orvante::qt::test {

// What a real message box looked like when it was up.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool applicationModal;
    QString parentName;
};

// Watches for real modal message boxes while it lives, notes what each showed and presses
// its OK button, so a test can drive code that calls exec().
class ModalBoxCloser : public QObject {
public:
    ModalBoxCloser();

    const QList<SeenBox>& seen() const { return seen_; }

private:
    void closeActiveBox();

    QTimer poll_;
    QList<SeenBox> seen_;
};

} // namespace orvante::qt::test
