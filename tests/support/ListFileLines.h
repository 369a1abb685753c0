#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Builds the lines of a list file the way the program writes one.
struct ListContent {
    QString name;
    QList<QPair<QString, QString>> pairs; // word, meaning
};

// The lines of a list file holding `lists` in order: the first name on line 1, every further list after a
// "<New List>" line; no list at all gives the single line "No Lists".
QStringList listFileLines(const QList<ListContent>& lists);

// A list of `count` pairs: "<stem>1" / "meaning 1", "<stem>2" / "meaning 2", ...
ListContent numberedList(const QString& name, int count, const QString& stem = QStringLiteral("word"));
