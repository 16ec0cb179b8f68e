// Orvix's main window: document tabs, menus, tool bar, status bar and the commands behind them.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

#include "UiPrompts.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class TAboutForm;
class TAssembleCommand;
class TCodeView;
class TEditor;
class TEditorSettings;
class TFileTabSheet;
class THighlighter;
class TFloatTool;
class TSearchReplace;
class TPrinting;
class TSessionState;

/// The one main window of Orvix.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  /// The window; dialogs and message boxes go through `prompts` (the real dialogs when null).
  explicit TMainForm(std::unique_ptr<TUiPrompts> prompts = nullptr, QWidget* parent = nullptr);
  ~TMainForm() override;

  /// Opens a tab for `fileName`, loading the file when it exists; null when it exists but cannot be read.
  TEditor* OpenFileTab(const QString& fileName, bool hasFileName);
  /// The first tab whose FileName equals `fileName` exactly, or null.
  TFileTabSheet* FindFileTab(const QString& fileName) const;
  /// The save prompt for a modified tab; false only when the user chose to save and saving failed.
  bool AskSaveTab(TFileTabSheet* tab);
  /// Enters the tab's file into the recent files.
  void RememberClosedFile(TFileTabSheet* tab);

  /// Number of open tabs.
  int TabCount() const;
  /// The tab at `index` in tab order.
  TFileTabSheet* Tab(int index) const;
  /// The active tab, or null when none is open.
  TFileTabSheet* ActiveTab() const;
  /// Makes `tab` the active one.
  void ActivateTab(TFileTabSheet* tab);
  /// The text of status panel `index` (0..4).
  QString StatusPanelText(int index) const;
  /// Sets the text of status panel `index` (0..4).
  void SetStatusPanelText(int index, const QString& text);
  /// The popup menu of the tab row.
  QMenu* TabPopup() const { return tabPopup_; }
  /// Where the tab popup opens for a click at height `y` in the page control.
  QPoint TabPopupPos(int y) const;
  /// The highlighter choice and the one highlighter every tab uses.
  THighlighter* Highlighter() const { return highlighter_; }
  /// The editor options every tab shares (also the assembler's error sound).
  const TEditorSettings& EditorSettings() const { return *editorSettings_; }

 public slots:
  /// Refreshes status panels 1 to 4 from `editor` when it is the active tab's.
  void EditorStatusChange(TEditor* editor);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void FM_NeuClick();
  void FM_OeffnenClick();
  void FM_SpeichernClick();
  void FM_Speichern_AlsClick();
  void FM_AlleSpeichernClick();
  void FM_SeiteschliessenClick();
  void FM_allesschliessenClick();
  void PageSetupClick();
  void PreviewClick();
  void FM_DruckenClick();
  void FM_BeendenClick();
  void BM_CutClick();
  void BM_CopyClick();
  void BM_InsertClick();
  void BM_UndoClick();
  void BM_RedoClick();
  void BM_SelectAllClick();
  void BM_OptionenClick();
  void SM_SuchenClick();
  void SM_ErsetzenClick();
  void SM_WiederholenClick();
  void FloatEditChange();
  void PM_AssemblierenClick();
  void UeberOrvixClick();
  void SeitenContainerChange(int index);
  void SeitenContainerMouseDown(Qt::MouseButton button, QPoint pos);
  void HilitComboChange(const QString& text);
  void RecentFileClick(QAction* item);

 private:
  // Building the window.
  QAction* NewAction(const char* name, const QString& caption, void (TMainForm::*handler)(),
                     const QKeySequence& shortcut = {});
  void CreateMenus();
  void CreateToolBar();
  void CreatePageControl();
  void CreateStatusBar();
  QList<QKeySequence> WindowShortcuts() const;
  void CreatePrinting();

  // Life cycle.
  void FormCreate();
  void FormActivate();
  void FormCloseQuery(bool& canClose);
  void FormClose();
  void LoadState();
  void SaveState();
  void ReopenFiles();

  // Saving and closing.
  bool SaveTab(TFileTabSheet* tab, const QString& target, const QString& backupOf);
  void CloseTab(TFileTabSheet* tab);
  TEditor* ActiveEditor() const;

  std::unique_ptr<TUiPrompts> prompts_;
  int newFileCount_ = 0;
  bool activated_ = false;
  bool hilitComboArmed_ = false;  // changes of HilitCombo switch the highlighter only after the first activation
  QString appDir_;
  TEditorSettings* editorSettings_ = nullptr;
  TSessionState* session_ = nullptr;

  QTabWidget* seitenContainer_ = nullptr;
  QMenu* tabPopup_ = nullptr;
  QAction* dateischliessen1_ = nullptr;
  QMenu* fmHistorie_ = nullptr;
  QLineEdit* floatEdit_ = nullptr;
  QLineEdit* floatResult_ = nullptr;
  TFloatTool* floatTool_ = nullptr;
  TSearchReplace* search_ = nullptr;
  QComboBox* hilitCombo_ = nullptr;
  THighlighter* highlighter_ = nullptr;
  std::array<QLabel*, 5> statusPanels_{};
  TAboutForm* aboutForm_ = nullptr;
  TPrinting* printing_ = nullptr;
  std::unique_ptr<TAssembleCommand> assembleCommand_;
  TCodeView* codeView_ = nullptr;
};
