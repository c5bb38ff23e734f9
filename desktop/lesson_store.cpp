// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson_store.h"

#include "stunde_datei.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

LessonStore::LessonStore(const QString &folder, QObject *parent)
    : QObject(parent)
    , folder_(folder)
    , path_(QDir(folder).filePath(QStringLiteral("stunde.dornavel")))
{
    // Long enough for the click's own drawing to come first, short enough
    // that a crash right after loses nothing a person notices.
    timer_.setSingleShot(true);
    timer_.setInterval(300);
    connect(&timer_, &QTimer::timeout, this, &LessonStore::write_now);
}

QString LessonStore::standard_folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::optional<QByteArray> LessonStore::read() const
{
    QFile file(path_);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file larger than any lesson is not read whole: the reader refuses it.
    QByteArray text = file.read(qint64(stunde_datei_bytes) + 1);
    return text;
}

QString LessonStore::aside_path() const
{
    return QDir(folder_).filePath(QStringLiteral("stunde-unlesbar-%1.dornavel")
                                      .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"))));
}

void LessonStore::changed()
{
    if (!timer_.isActive())
        timer_.start();
}

bool LessonStore::write_now()
{
    timer_.stop();
    if (!source_)
        return true;
    std::string text = source_();
    if (written_ && *written_ == text)
        return true;
    bool done = QDir().mkpath(folder_);
    if (done && aside_ && QFile::exists(path_)) {
        done = QFile::rename(path_, aside_path());
        aside_ = !done;
    }
    if (done) {
        QSaveFile file(path_);
        done = file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size())
            && file.commit();
    }
    if (done) {
        written_ = std::move(text);
    } else if (!failed_) {
        failed_ = true;
        emit cannot_keep();
    }
    return done;
}
