// The worksheet: one A4 page with the picture in each of the four position pairs, captioned.
#include "program/Worksheet.h"

#include "circuit/GreyPrint.h"
#include "circuit/LessonTexts.h"
#include "platform/formats/PdfPage.h"
#include "platform/system/ReplaceFile.h"
#include "window/WindowPicture.h"

namespace {

// A4 portrait in points.
constexpr int kPageWidth = 595;
constexpr int kPageHeight = 842;
constexpr int kMargin = 50;
constexpr int kColumnGap = 25;
constexpr int kGridTop = 120;
constexpr int kCaptionGap = 6;
constexpr int kRowGap = 40;

const TFont kTitleFont{.Name = "Arial", .Height = -18, .Color = clBlack, .Style = {fsBold}};
const TFont kTextFont{.Name = "Arial", .Height = -10, .Color = clBlack, .Style = {}};

}  // namespace

void WriteWorksheet(const CommandLine& line) {
  WindowPicture picture;
  PdfPage page(kPageWidth, kPageHeight);
  page.text({kMargin, kMargin}, kTitleFont, "Die Wechselschaltung in allen vier Stellungen");
  page.text({kMargin, kMargin + 30}, kTextFont,
            "Eine Lampe, an zwei Stellen geschaltet. Sie leuchtet, wenn beide Hebel an derselben Leitung liegen.");

  const int column = (kPageWidth - 2 * kMargin - kColumnGap) / 2;
  const double factor = static_cast<double>(column) / picture.width();
  const int pictureHeight = static_cast<int>(picture.height() * factor + 0.5);
  const int captionHeight = MeasureText(kTextFont, "Hg").Height;
  for (int left : {0, 1})
    for (int right : {0, 1}) {
      const TPoint at{kMargin + right * (column + kColumnGap),
                      kGridTop + left * (pictureHeight + kCaptionGap + captionHeight + kRowGap)};
      page.picture(at, factor, picture.width(), picture.height(), [&](Painter& painter) {
        if (!line.grey) return picture.draw(painter, left, right);
        GreyPrint grey(painter);
        picture.draw(grey, left, right);
      });
      page.text({at.X, at.Y + pictureHeight + kCaptionGap}, kTextFont, lesson::PositionCaption(left, right));
    }
  ReplaceFile(line.file, page.finish());
}
