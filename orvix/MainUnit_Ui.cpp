// Building the window: menus, tool bar, page control and status bar.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include "FloatTool.h"
#include "Icons.h"
#include "MainUnit.h"

namespace {

// Width in pixels and text alignment of one status panel; the width is a minimum for the last
// panel and a fixed size for the others.
struct TPanelLayout {
  int Width;
  Qt::Alignment Alignment;
};

// Panels 0 to 4 in order: 0 holds the version text, 1 line and column, 2 the modified flag, 3
// insert or overwrite mode, and 4 text that status changes and mouse presses on the page control
// clear.
constexpr std::array<TPanelLayout, 5> kPanels{{
    {80, Qt::AlignCenter},
    {70, Qt::AlignCenter},
    {70, Qt::AlignCenter},
    {90, Qt::AlignCenter},
    {50, Qt::AlignLeft | Qt::AlignVCenter},
}};

// Tool bar metrics in pixels; the float fields and the combo keep these widths, and the spacer
// between them takes the rest.
constexpr int kToolBarHeight = 29;
constexpr int kFloatEditWidth = 111;
constexpr int kFloatResultWidth = 208;
constexpr int kHilitComboWidth = 163;

// The object name lets others find the menu with findChild, as the constructor does for
// MNU_Projekt.
QMenu* NewMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(QLatin1String(name));
  return menu;
}

}  // namespace

// Each action is parented to the window, so findChild and findChildren in CreatePrinting and
// WindowShortcuts reach it by name. A null handler leaves it unconnected, and the default shortcut
// is empty, which WindowShortcuts skips.
QAction* TMainForm::NewAction(const char* name, const QString& caption, void (TMainForm::*handler)(),
                              const QKeySequence& shortcut) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QLatin1String(name));
  action->setShortcut(shortcut);
  if (handler) connect(action, &QAction::triggered, this, handler);
  return action;
}

// Builds five menus in menu-bar order. Some object names are looked up elsewhere: PageSetup,
// Preview and FM_Drucken by CreatePrinting, and MNU_Projekt by the constructor.
void TMainForm::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("Menu"));

  QMenu* datei = NewMenu(bar, "MNU_Datei", QStringLiteral("Datei"));
  datei->addAction(NewAction("FM_Neu", QStringLiteral("Neu"), &TMainForm::FM_NeuClick));
  datei->addAction(NewAction("FM_Oeffnen", QStringLiteral("Öffnen"), &TMainForm::FM_OeffnenClick, Qt::Key_F3));
  // This menu stays empty here; the TSessionState made in FormCreate fills it and reports choices
  // through RecentFileChosen.
  fmHistorie_ = datei->addMenu(QStringLiteral("zuletzt geöffnete"));
  fmHistorie_->setObjectName(QStringLiteral("FM_Historie"));
  datei->addSeparator();
  datei->addAction(NewAction("FM_Speichern", QStringLiteral("Speichern"), &TMainForm::FM_SpeichernClick, Qt::Key_F2));
  datei->addAction(NewAction("FM_Speichern_Als", QStringLiteral("Speichern als"), &TMainForm::FM_Speichern_AlsClick));
  datei->addAction(NewAction("FM_AlleSpeichern", QStringLiteral("alle Speichern"), &TMainForm::FM_AlleSpeichernClick));
  datei->addSeparator();
  datei->addAction(
      NewAction("FM_Seiteschliessen", QStringLiteral("Seite schliessen"), &TMainForm::FM_SeiteschliessenClick));
  datei->addAction(
      NewAction("FM_allesschliessen", QStringLiteral("alles schliessen"), &TMainForm::FM_allesschliessenClick));
  datei->addSeparator();
  datei->addAction(NewAction("PageSetup", QStringLiteral("Druckseitenformat"), &TMainForm::PageSetupClick));
  datei->addAction(NewAction("Preview", QStringLiteral("Druckansicht"), &TMainForm::PreviewClick));
  datei->addAction(NewAction("FM_Drucken", QStringLiteral("Drucken"), &TMainForm::FM_DruckenClick));
  datei->addSeparator();
  datei->addAction(NewAction("FM_Beenden", QStringLiteral("Beenden"), &TMainForm::FM_BeendenClick));

  QMenu* bearbeiten = NewMenu(bar, "MNU_Bearbeiten", QStringLiteral("Bearbeiten"));
  bearbeiten->addAction(
      NewAction("BM_Cut", QStringLiteral("Ausschneiden"), &TMainForm::BM_CutClick, Qt::SHIFT | Qt::Key_Delete));
  bearbeiten->addAction(
      NewAction("BM_Copy", QStringLiteral("Kopieren"), &TMainForm::BM_CopyClick, Qt::CTRL | Qt::Key_Insert));
  bearbeiten->addAction(
      NewAction("BM_Insert", QStringLiteral("Einfügen"), &TMainForm::BM_InsertClick, Qt::SHIFT | Qt::Key_Insert));
  bearbeiten->addSeparator();
  bearbeiten->addAction(NewAction("BM_Undo", QStringLiteral("Widerrufen (undo)"), &TMainForm::BM_UndoClick));
  bearbeiten->addAction(NewAction("BM_Redo", QStringLiteral("Widerruf zurück (redo)"), &TMainForm::BM_RedoClick));
  bearbeiten->addSeparator();
  bearbeiten->addAction(NewAction("BM_SelectAll", QStringLiteral("Alles auswählen"), &TMainForm::BM_SelectAllClick,
                                  Qt::CTRL | Qt::Key_A));
  bearbeiten->addSeparator();
  bearbeiten->addAction(NewAction("BM_Optionen", QStringLiteral("Optionen"), &TMainForm::BM_OptionenClick));

  QMenu* suchen = NewMenu(bar, "Suchen1", QStringLiteral("Suchen"));
  suchen->addAction(NewAction("SM_Suchen", QStringLiteral("Suchen"), &TMainForm::SM_SuchenClick, Qt::CTRL | Qt::Key_F));
  suchen->addAction(
      NewAction("SM_Ersetzen", QStringLiteral("Ersetzen"), &TMainForm::SM_ErsetzenClick, Qt::CTRL | Qt::Key_R));
  suchen->addAction(NewAction("SM_Wiederholen", QStringLiteral("Wiederholen"), &TMainForm::SM_WiederholenClick,
                              Qt::CTRL | Qt::Key_L));

  QMenu* projekt = NewMenu(bar, "MNU_Projekt", QStringLiteral("Projekt"));
  projekt->addAction(
      NewAction("PM_Assemblieren", QStringLiteral("Assemblieren"), &TMainForm::PM_AssemblierenClick, Qt::Key_F9));

  QMenu* help = NewMenu(bar, "Help1", QStringLiteral("Help"));
  // With no handler, choosing this item does nothing.
  help->addAction(NewAction("Syntax1", QStringLiteral("Syntax"), nullptr));
  help->addAction(NewAction("UeberOrvix", QStringLiteral("über Orvix"), &TMainForm::UeberOrvixClick));
}

// The tool bar is fixed in place and cannot float. It holds the buttons, the float converter
// fields and, at the right edge, the highlighter combo.
void TMainForm::CreateToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("ToolBar"));
  bar->setObjectName(QStringLiteral("ToolBar"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setFixedHeight(kToolBarHeight);
  bar->setIconSize(QSize(16, 16));
  bar->setContextMenuPolicy(Qt::PreventContextMenu);

  // Tool bar buttons are actions of their own that call the same handlers as the menu items; they
  // carry no shortcut, so they add nothing to WindowShortcuts.
  const auto button = [&](const char* name, const QString& hint, const QIcon& icon, void (TMainForm::*handler)()) {
    QAction* action = NewAction(name, hint, handler);
    action->setIcon(icon);
    action->setToolTip(hint);
    bar->addAction(action);
  };
  button("TBAR_New", QStringLiteral("Neue Datei "), NewFileIcon(), &TMainForm::FM_NeuClick);
  button("TBAR_Open", QStringLiteral("Datei Öffnen"), OpenFileIcon(), &TMainForm::FM_OeffnenClick);
  button("TBAR_Save", QStringLiteral("Datei Speichern"), SaveFileIcon(), &TMainForm::FM_SpeichernClick);
  button("TBAR_SaveAll", QStringLiteral("Alles Speichern"), SaveAllIcon(), &TMainForm::FM_AlleSpeichernClick);
  bar->addSeparator();
  button("TBAR_Undo", QStringLiteral("Widerrufen (Undo)"), UndoIcon(), &TMainForm::BM_UndoClick);
  button("TBAR_Redo", QStringLiteral("Wiederholen (Redo)"), RedoIcon(), &TMainForm::BM_RedoClick);
  bar->addSeparator();

  floatEdit_ = new QLineEdit(bar);
  floatEdit_->setObjectName(QStringLiteral("FloatEdit"));
  floatEdit_->setFixedWidth(kFloatEditWidth);
  floatEdit_->setToolTip(QStringLiteral("Input für Gleitkomma-Codierung"));
  bar->addWidget(floatEdit_);

  floatResult_ = new QLineEdit(bar);
  floatResult_->setObjectName(QStringLiteral("FloatResult"));
  floatResult_->setFixedWidth(kFloatResultWidth);
  floatResult_->setReadOnly(true);
  floatResult_->setStyleSheet(QStringLiteral("QLineEdit { background: yellow; }"));
  floatResult_->setToolTip(QStringLiteral("Exponent, Mantisse Hi Mittel ... Low"));
  bar->addWidget(floatResult_);
  // The tool works on both fields directly, and FloatEditChange asks it to update at each text
  // change of the input field.
  floatTool_ = new TFloatTool(floatEdit_, floatResult_);
  connect(floatEdit_, &QLineEdit::textChanged, this, &TMainForm::FloatEditChange);

  auto* spacer = new QWidget(bar);  // keeps HilitCombo at the right edge
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  bar->addWidget(spacer);

  hilitCombo_ = new QComboBox(bar);
  hilitCombo_->setObjectName(QStringLiteral("HilitCombo"));
  // Being editable, the combo fires editTextChanged for typed text as well as for a chosen item,
  // so both reach HilitComboChange, which ignores them before the first activation.
  hilitCombo_->setEditable(true);
  hilitCombo_->setFixedWidth(kHilitComboWidth);
  bar->addWidget(hilitCombo_);
  connect(hilitCombo_, &QComboBox::editTextChanged, this, &TMainForm::HilitComboChange);
}

void TMainForm::CreatePageControl() {
  seitenContainer_ = new QTabWidget(this);
  seitenContainer_->setObjectName(QStringLiteral("SeitenContainer"));
  seitenContainer_->tabBar()->setAttribute(Qt::WA_Hover);  // hot-tracking tabs
  seitenContainer_->setContextMenuPolicy(Qt::PreventContextMenu);
  // Filters go on both the page control and its tab bar, because presses on the tabs and presses
  // beside them arrive at different widgets.
  seitenContainer_->installEventFilter(this);
  seitenContainer_->tabBar()->installEventFilter(this);
  setCentralWidget(seitenContainer_);
  // When the last tab closes the index becomes -1, and SeitenContainerChange then clears panels 1
  // to 3.
  connect(seitenContainer_, &QTabWidget::currentChanged, this, &TMainForm::SeitenContainerChange);

  tabPopup_ = new QMenu(this);
  tabPopup_->setObjectName(QStringLiteral("TabPopup"));
  // The caption starts empty; SeitenContainerMouseDown sets it to the clicked file's name before
  // each popup, and the action closes the tab that is then active.
  dateischliessen1_ = NewAction("Dateischliessen1", QString(), &TMainForm::FM_SeiteschliessenClick);
  tabPopup_->addAction(dateischliessen1_);
}

// The last panel takes what the others leave, so longer assembler messages stay readable.
void TMainForm::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar"));
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setAlignment(kPanels[i].Alignment);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Only the last panel gets stretch 1 and a minimum width of 50, so it grows with the window.
    const bool last = i + 1 == kPanels.size();
    if (last)
      panel->setMinimumWidth(kPanels[i].Width);
    else
      panel->setFixedWidth(kPanels[i].Width);
    bar->addWidget(panel, last ? 1 : 0);
    statusPanels_[i] = panel;
  }
  // Panel 0 holds the version text; the status handlers in this window write only panels 1 to 4.
  SetStatusPanelText(0, QStringLiteral("Orvix 2.01"));
}

// Collects the shortcut of every QAction anywhere below the window in the object tree, skipping
// actions without one. OpenFileTab and BM_OptionenClick pass this list to each editor's
// ReleaseKeys.
QList<QKeySequence> TMainForm::WindowShortcuts() const {
  QList<QKeySequence> keys;
  for (const QAction* action : findChildren<QAction*>())
    if (!action->shortcut().isEmpty()) keys.append(action->shortcut());
  return keys;
}
