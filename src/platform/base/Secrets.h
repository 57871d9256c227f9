#pragma once

#include <QString>

namespace kl {

// Passwords in use (a database's, from the installation settings), kept so
// that no maintainers' text (an error's detail, the error log) ever holds
// them. Empty values are ignored.
void registerSecret(const QString& value);

// `text` with every registered secret of four characters or more and every value of a "pwd=" or
// "password...=" setting (connect strings, INI lines) replaced by "***".
QString withoutSecrets(QString text);

}  // namespace kl
