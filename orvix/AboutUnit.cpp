/*
 * Builds the about dialog: two fixed text blocks become multi-line labels and a small chip drawing
 * is painted into a pixmap. The constructor places them on a white background above an OK button
 * that accepts the dialog.
 */
#include "AboutUnit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kAboutLines[] = {
    "Orvix ist eine einfache IDE für die Assembler-",
    "Programmierung von MicroChip's PIC-Controllern.",
    "Basiert auf SynEdit 1.457.2.12",
    "Syntax-Hervorhebung für PIC's ist eingebaut,",
    "für andere Quell-Typen ladbar",
};

const char* const kImplementedLines[] = {
    "Derzeit implementiert:",
    "12 Bit Code  (PIC16Cxx)",
    "14 Bit Code (alle gängigen PIC16Fxx)",
    "14 Bit Enhanced Code (PIC16F1826 etc.)",
    "16 Bit Code (experimentell..)",
};

// N is deduced from the array, so a text block needs no count. Each line is decoded as UTF-8 so
// its umlauts survive, and the label is owned by `parent`.
template <std::size_t N>
QLabel* TextLabel(const char* const (&lines)[N], QWidget* parent) {
  QStringList text;
  for (const char* line : lines) text << QString::fromUtf8(line);
  return new QLabel(text.join(u'\n'), parent);
}

// A DIP chip with its pins and the label "PIC".
QPixmap ChipPicture() {
  constexpr int kWidth = 64;
  constexpr int kHeight = 80;
  constexpr int kPins = 6;
  QPixmap picture(kWidth, kHeight);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(160, 160, 160));
  // Pins are painted before the body so that the body covers their inner ends: the left pins span
  // x 6..14, the right ones 50..58, and the body 12..52. Pin tops run from y 10 to 65 in steps of
  // 11, inside the body's 4..76.
  for (int i = 0; i < kPins; ++i) {
    const int y = 10 + i * 11;
    painter.drawRect(6, y, 8, 5);
    painter.drawRect(kWidth - 14, y, 8, 5);
  }
  painter.setBrush(QColor(40, 40, 40));
  painter.drawRoundedRect(12, 4, kWidth - 24, kHeight - 8, 3, 3);
  painter.setBrush(Qt::white);
  // White notch centred at x 32, y 9 with radius 3, just below the body's top edge.
  painter.drawEllipse(QPoint(kWidth / 2, 9), 3, 3);
  // The pen was off for the filled shapes, and text is drawn with the pen, so it has to be set
  // again.
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(12, 4, kWidth - 24, kHeight - 8), Qt::AlignCenter, QStringLiteral("PIC"));
  return picture;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(QStringLiteral("über Orvix"));
  // Without auto-fill, the white Window colour set below would not be painted behind the labels.
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);

  auto* picture = new QLabel(this);
  picture->setPixmap(ChipPicture());
  auto* about = TextLabel(kAboutLines, this);
  about->setObjectName(QStringLiteral("AboutText"));
  auto* implemented = TextLabel(kImplementedLines, this);
  implemented->setObjectName(QStringLiteral("ImplementedText"));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);  // Escape closes the box as well

  auto* top = new QHBoxLayout;
  top->addWidget(picture, 0, Qt::AlignTop);
  top->addWidget(about);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(implemented);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // fixed dialog border
}
