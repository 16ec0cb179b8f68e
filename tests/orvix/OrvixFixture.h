// The real main window with fake dialogs, working in a fresh temporary directory.
#pragma once

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Editor.h"
#include "FakePrompts.h"
#include "FileTabSheet.h"
#include "MainUnit.h"

class TOrvixFixture {
 protected:
  std::unique_ptr<QTemporaryDir> dir;
  TFakePrompts* prompts = nullptr;
  std::unique_ptr<TMainForm> form;

  // The working directory is the temporary one, so provisional names land there too.
  void SetUp() {
    dir = std::make_unique<QTemporaryDir>();
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir->path());
    auto fake = std::make_unique<TFakePrompts>();
    prompts = fake.get();
    form = std::make_unique<TMainForm>(std::move(fake));
    form->show();
  }

  void TearDown() {
    form.reset();
    QDir::setCurrent(previousDir_);
    dir.reset();
  }

  QString Path(const QString& name) const { return dir->filePath(name); }

  void WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write test file");
  }

  QByteArray ReadFile(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  bool Exists(const QString& name) const { return QFile::exists(Path(name)); }

  void Trigger(const char* actionName) const {
    auto* action = form->findChild<QAction*>(QLatin1String(actionName));
    if (!action) qFatal("no action %s", actionName);
    action->trigger();
  }

  // "Öffnen" with `path` chosen in the dialog; the active tab's editor afterwards.
  TEditor* Open(const QString& path) {
    prompts->OpenNames << path;
    Trigger("FM_Oeffnen");
    return form->ActiveTab() ? form->ActiveTab()->Editor() : nullptr;
  }

  // Types `text` at the end of the editor's text, as a user would.
  static void TypeAtEnd(TEditor* editor, const QString& text) {
    editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    for (const QChar c : text) {
      const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
      QTest::sendKeyEvent(QTest::Click, editor, key, QString(c), Qt::NoModifier);
    }
  }

 private:
  QString previousDir_;
};
