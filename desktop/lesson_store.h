// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

// Keeps the lesson on this computer, in one file of the user's data folder,
// so that closing the window, a crash or a restart loses nothing. A change
// is written a moment later, after the click that made it has been drawn,
// and never half: the file is written beside the old one and takes its
// place whole.
class LessonStore : public QObject
{
    Q_OBJECT

public:
    // The file "stunde.dornavel" in `folder`.
    explicit LessonStore(const QString &folder, QObject *parent = nullptr);
    // The user's data folder for the program.
    static QString standard_folder();

    QString path() const { return path_; }
    // The kept lesson, or none where nothing is kept yet or it cannot be
    // read from the disk.
    std::optional<QByteArray> read() const;
    // What was kept cannot be read: it is put aside whole, under another
    // name in the same folder, before the next change is kept.
    void keep_aside_before_writing() { aside_ = true; }
    QString aside_path() const;

    // Where the lesson to keep comes from, asked when it is written.
    void set_source(std::function<std::string()> source) { source_ = std::move(source); }
    // Something changed: it is kept within a second.
    void changed();
    // Writes what is to be kept now, if anything changed; false where it
    // cannot be written.
    bool write_now();

signals:
    // Once, the first time the lesson cannot be written.
    void cannot_keep();

private:
    QString folder_;
    QString path_;
    std::function<std::string()> source_;
    QTimer timer_;
    std::optional<std::string> written_; // what the file holds, as far as known
    bool aside_ = false;
    bool failed_ = false;
};
