// The real main window with fake dialogs, working in a fresh temporary directory, with its ini file
// and key file in a fresh temporary config folder (never the user's own).
#pragma once

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "Editor.h"
#include "FakePrompts.h"
#include "FileTabSheet.h"
#include "MainUnit.h"

class TOrvixFixture {
 protected:
  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<QTemporaryDir> configHome;
  TFakePrompts* prompts = nullptr;
  std::unique_ptr<TMainForm> form;

  // The working directory is the temporary one, so provisional names land there too. `beforeStart`
  // may fill the config folder before the window reads it.
  void SetUp(const std::function<void()>& beforeStart = {}) {
    configHome = std::make_unique<QTemporaryDir>();
    hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    previousConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configHome->path().toLocal8Bit());
    dir = std::make_unique<QTemporaryDir>();
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir->path());
    if (beforeStart) beforeStart();
    Start();
  }

  void TearDown() {
    form.reset();
    QDir::setCurrent(previousDir_);
    dir.reset();
    if (hadConfigHome_)
      qputenv("XDG_CONFIG_HOME", previousConfigHome_);
    else
      qunsetenv("XDG_CONFIG_HOME");
    configHome.reset();
  }

  // A new main window, shown; the previous one must be gone.
  void Start() {
    auto fake = std::make_unique<TFakePrompts>();
    prompts = fake.get();
    form = std::make_unique<TMainForm>(std::move(fake));
    form->show();
  }

  // Closes the window as the user would (its state is saved), then starts a new one.
  void Restart() {
    form->close();
    form.reset();
    Start();
  }

  // The new window's first activation, which reopens the files of the last run.
  void Activate() {
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get())) qFatal("window not activated");
  }

  // Files in the config folder: orvix.ini and Orvix.kst.
  QString ConfigPath(const QString& name) const { return configHome->filePath(QStringLiteral("orvix/") + name); }

  void WriteConfig(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(configHome->filePath(QStringLiteral("orvix")));
    QFile file(ConfigPath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write config file");
  }

  QByteArray ReadConfig(const QString& name) const {
    QFile file(ConfigPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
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
  QByteArray previousConfigHome_;
  bool hadConfigHome_ = false;
};
