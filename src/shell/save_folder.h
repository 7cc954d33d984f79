// Where a save dialog proposes its file: in the folder saved to last, else
// in the documents, else at home; named after a window's title.
#pragma once

#include <QString>

class SaveFolder {
public:
    QString start() const;
    // The folder of a file just written, for the next proposal.
    void remember(const QString& fileName);

private:
    QString last_;
};

// A title as a file name: characters no file system takes are replaced.
QString FileNameOfTitle(const QString& title);
