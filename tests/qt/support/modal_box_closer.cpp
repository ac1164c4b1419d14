/*
 * A 20 ms timer looks for a visible modal message box, notes its details and dismisses it. The
 * timer keeps firing inside the box's own exec() loop, while the caller is blocked.
 */
#include "tests/qt/support/modal_box_closer.h"

#include <QAbstractButton>
#include <QApplication>

namespace orvante::qt::test {

ModalBoxCloser::ModalBoxCloser() {
    poll_.setInterval(20);
    connect(&poll_, &QTimer::timeout, this, &ModalBoxCloser::closeActiveBox);
    poll_.start();
}

void ModalBoxCloser::closeActiveBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    const QWidget* parent = box->parentWidget();
    // Recorded before the click, which ends exec() and lets the caller destroy the box.
    seen_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                  box->windowModality() == Qt::ApplicationModal,
                  parent != nullptr ? parent->objectName() : QString()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

} // namespace orvante::qt::test
