#pragma once

#include "engine/FlowExporter.h"

#include <QXmlStreamWriter>

#include <map>
#include <optional>

namespace vorlix::engine {

// Writes pages as an ODF 1.2 text package (ODT): a master page per page
// size, exact-copy blocks as text boxes placed on the page. Automatic styles
// precede the body in the file, so the walk is recorded first and written
// out when it is complete.
class OdtExporter : public FlowExporter
{
public:
    explicit OdtExporter(const RtfExportParams& params);

protected:
    void beginPage(const PageSetup& setup, int index) override;
    void endPage(bool last) override;
    void beginFrame(const QRectF& box) override;
    void endFrame() override;
    void paragraph(const ParagraphOut& p) override;
    void beginTable(const TableOut& table) override;
    void beginRow(const TableOut& table, int row) override;
    void beginCell(const CellOut& cell) override;
    void endCell(const CellOut& cell) override;
    void endRow() override;
    void endTable() override;
    void picture(const QByteArray& png, const QSize& pixels, const QSizeF& size) override;
    bool finish(QByteArray& bytes, QString& error) override;

private:
    enum class Kind { Page, EndPage, Frame, EndFrame, Paragraph, Picture, Table, Row, Cell, EndCell, EndRow, EndTable };
    struct Event
    {
        Kind kind;
        PageSetup setup;
        QRectF box;
        ParagraphOut paragraph;
        QString pictureName;
        QSizeF pictureSize;
        TableOut table;
        CellOut cell;
    };
    // An automatic style of a table, its columns or cells.
    struct TableStyle
    {
        QString name;
        QString family;
        std::vector<std::pair<QString, QString>> properties; // fo: or style: name, value
        QString masterPage;
    };

    QString paragraphStyle(const ParagraphOut* p, const QString& masterPage);
    QString textStyle(const Run& r);
    QString masterPage(const PageSetup& setup);
    QString tableStyle(const QString& family, const std::vector<std::pair<QString, QString>>& properties,
                       const QString& masterPage = QString());
    void writeTableEvent(QXmlStreamWriter& x, const Event& e, QString& master);
    void writeParagraph(QXmlStreamWriter& x, const ParagraphOut& p, const QString& style);
    void writeImage(QXmlStreamWriter& x, const Event& e, bool asChar);
    QByteArray content();
    QByteArray styles() const;
    QByteArray manifest() const;

    std::vector<Event> m_events;
    std::vector<std::pair<QString, QByteArray>> m_pictures;
    struct ParagraphStyle
    {
        QString name;
        Alignment alignment;
        double leftIndent, firstLineIndent, spaceBefore;
        QString masterPage;
    };
    // Automatic styles in order of first use; names by a key of their
    // properties, so equal formatting shares one style.
    std::map<QString, QString> m_styleNames;
    std::vector<ParagraphStyle> m_paragraphStyles;
    std::vector<std::pair<QString, Run>> m_textStyles;
    std::vector<std::pair<QString, PageSetup>> m_masters;
    std::vector<TableStyle> m_tableStyles;
    int m_tables = 0;
    TableOut m_table; // the table being written
    int m_frames = 0;
};

} // namespace vorlix::engine
