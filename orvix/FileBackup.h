// The backup a save leaves of the file it replaces.
#pragma once

#include <QString>

/// The backup name of `fileName`: ".pic" becomes ".~pic"; a name without extension gets "~bak" appended.
QString BackupName(const QString& fileName);

/// Turns an existing file `fileName` into its backup, replacing an older backup; failures are ignored.
void MakeBackup(const QString& fileName);
