// Where an export dialog proposes its file: with a variant file open, in its
// folder and named after it; else in the folder saved to last, else in the
// documents, else at home, named after what is exported.
#pragma once

#include <QString>

// The variant the windows hold, "" while it has no file.
void SetExportVariant(const QString& variantPath);

class SaveFolder {
public:
    QString start() const;
    // The folder of a file just written, for the next proposal.
    void remember(const QString& fileName);
    // The path proposed, `suffix` with its dot: "<variant>.pdf", or with a
    // part "<variant>. <part>.png"; without a variant "<title>.png".
    QString proposal(const QString& title, const QString& part, const QString& suffix) const;

private:
    QString last_;
};

// A title as a file name: characters no file system takes are replaced.
QString FileNameOfTitle(const QString& title);
