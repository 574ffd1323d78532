#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct DemoOptions {
    QString path;
    QList<QPair<QString, QString>> users; // added to the demo users (id, password)
    QStringList importLines;              // detail databases whose MDBCDM03 lines are copied into WOGCDM03
    bool force = false;                   // replace an existing file
};

// Writes the service's demo database (schema, demo lines and photos, demo users) under a
// temporary name and renames it when complete. Returns "" or the reason it failed.
QString writeDemoDatabase(const DemoOptions& options);
