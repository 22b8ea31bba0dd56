#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A file an output of several files is to hold, worked out whole before any is written.
struct PlannedFile {
    QString path;
    QByteArray bytes;
};

// Writes every file safely, one after the other (each through a temporary file that takes the
// target's place only when all of it is written). Should one fail, the files written before it
// are taken back: a file this run made is removed, one it replaced gets its previous bytes again.
// Returns the index of the file that failed, or -1 when all were written.
int WriteAllOrNothing(const std::vector<PlannedFile>& files);
