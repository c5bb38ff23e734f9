// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <array>

// The window's five input fields, in the order the compute command reads them.
inline constexpr std::array<const char *, 5> input_field_names{"text_a", "text_b", "text_k1", "text_k2", "text_z"};

inline QLineEdit *input_field(const QWidget &form, std::size_t index)
{
    auto *field = form.findChild<QLineEdit *>(QLatin1String(input_field_names[index]));
    if (!field)
        qFatal("no input field named %s", input_field_names[index]);
    return field;
}

// Puts the texts into the fields; a missing text leaves its field empty.
inline void type_into_fields(const QWidget &form, const QStringList &texts)
{
    for (std::size_t i = 0; i < input_field_names.size(); ++i)
        input_field(form, i)->setText(texts.value(qsizetype(i)));
}

inline QStringList field_texts(const QWidget &form)
{
    QStringList texts;
    for (std::size_t i = 0; i < input_field_names.size(); ++i)
        texts.append(input_field(form, i)->text());
    return texts;
}
