#pragma once

#include <QFileDialog>
#include <QPixmap>
#include <QString>

class QLabel;
class QSplitter;

// Open-file dialog with an extra pane that previews the image under the
// cursor. Labels follow the UI language of the global settings.
class PreviewFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    PreviewFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                      const QString &filter);

    void setLanguageLabels();

    QLabel *previewLabel() const { return m_previewLabel; }
    QSplitter *splitter() const { return m_splitter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    void onCurrentChanged(const QString &path);

private:
    void updatePreview();

    QSplitter *m_splitter = nullptr;
    QPixmap m_pixmap;
    QString m_previewText;
    QLabel *m_previewLabel = nullptr;
};
