/*
 * Links two tool bar line edits. Update encodes FloatEdit's text on every call, fills FloatResult
 * and enables the copy action only when the text parsed. CopyDataLine encodes the text again
 * instead of reading the result field. The tool is parented to FloatEdit and is deleted with it.
 */
#include "FloatTool.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "PicFloat.h"

namespace {

std::optional<zoviv::TPicFloat> Encode(const QLineEdit* edit) {
  return zoviv::EncodePicFloat(edit->text().toStdString());
}

}  // namespace

TFloatTool::TFloatTool(QLineEdit* floatEdit, QLineEdit* floatResult)
    : QObject(floatEdit), floatEdit_(floatEdit), floatResult_(floatResult) {
  copyDataLine_ = new QAction(QStringLiteral("Als DATA-Zeile kopieren"), this);
  copyDataLine_->setObjectName(QStringLiteral("FloatResultCopyData"));
  copyDataLine_->setEnabled(false);
  connect(copyDataLine_, &QAction::triggered, this, &TFloatTool::CopyDataLine);
  floatResult_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(floatResult_, &QWidget::customContextMenuRequested, this, &TFloatTool::ShowContextMenu);
}

void TFloatTool::Update() {
  const std::optional<zoviv::TPicFloat> number = Encode(floatEdit_);
  floatResult_->setText(number ? QString::fromStdString(number->Text) : QString());
  // A disabled action keeps the context menu's DATA entry from being chosen while the result field
  // is empty.
  copyDataLine_->setEnabled(number.has_value());
}

void TFloatTool::CopyDataLine() {
  if (const std::optional<zoviv::TPicFloat> number = Encode(floatEdit_))
    QGuiApplication::clipboard()->setText(QString::fromStdString(zoviv::PicFloatDataLine(*number)));
}

// The field's own entries (copy, select all) stay; the DATA line comes below them.
void TFloatTool::ShowContextMenu(const QPoint& pos) {
  // createStandardContextMenu hands over a new menu; the unique_ptr deletes it once the blocking
  // exec returns.
  const std::unique_ptr<QMenu> menu(floatResult_->createStandardContextMenu());
  menu->addSeparator();
  menu->addAction(copyDataLine_);
  menu->exec(floatResult_->mapToGlobal(pos));
}
