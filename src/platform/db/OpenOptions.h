#pragma once

#include <QString>

namespace kl {

// How a database file is opened.
struct OpenOptions {
    // Exclusive: nobody else may open the file while this handle is open, and
    // the opening is refused (3356) while anybody else has it open. Shared
    // openings coexist with each other. Handles of one process never exclude
    // each other.
    bool exclusive = false;
    bool readOnly = false;
    // The database password (a setting of the installation, never a constant
    // in code). A file without a password accepts any; a wrong one is 3031.
    QString password;

    // The usual openings: OpenOptions::exclusiveWith(pwd) and sharedWith(pwd).
    static OpenOptions exclusiveWith(const QString& password = QString()) {
        OpenOptions o;
        o.exclusive = true;
        o.password = password;
        return o;
    }
    static OpenOptions sharedWith(const QString& password = QString()) {
        OpenOptions o;
        o.password = password;
        return o;
    }
};

}  // namespace kl
