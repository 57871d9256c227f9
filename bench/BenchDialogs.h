#pragma once

#include "platform/ui/Dialogs.h"

// The boxes a timed run meets are answered at once with their default
// button; every other dialog is cancelled. Nothing is shown.
class QuietDialogs : public kl::Dialogs {
public:
    kl::Answer message(const kl::MessageRequest& request) override { return kl::defaultAnswer(request); }
    QString inputBox(const kl::InputRequest&) override { return {}; }
    QString openFile(const kl::FileRequest&) override { return {}; }
    QString saveFile(const kl::FileRequest&) override { return {}; }
    QString chooseFolder(const kl::FolderRequest&) override { return {}; }
    kl::PrinterChoice choosePrinter(const kl::PrinterRequest&) override { return {}; }
    void showText(const kl::TextRequest&) override {}
};
