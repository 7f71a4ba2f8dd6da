// The face above the board keeps its pixel art sharp on a high-density screen.
#include <QImage>
#include <QtTest>

#include "BitmapPicture.h"
#include "ui/FaceButton.h"

using quillimer::FaceButton;
using quillimer::testing::BitmapPicture;
namespace Face = quillimer::Face;

namespace {

constexpr int kScreenScale = 2;

// What the face button shows on the screen, one image pixel to a device pixel.
QImage Rendered(FaceButton& face) {
  QImage shot(face.size() * kScreenScale, QImage::Format_RGB32);
  shot.setDevicePixelRatio(kScreenScale);
  face.render(&shot);
  shot.setDevicePixelRatio(1);
  return shot;
}

}  // namespace

class FaceButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void highDensityScreenScalesEachFaceWithoutSmoothing_data();
  void highDensityScreenScalesEachFaceWithoutSmoothing();
};

void FaceButtonTest::highDensityScreenScalesEachFaceWithoutSmoothing_data() {
  QTest::addColumn<int>("faceId");
  for (int faceId : {Face::Won, Face::Smiling, Face::Startled, Face::Staring, Face::Screaming}) {
    QTest::addRow("face %d", faceId) << faceId;
  }
}

void FaceButtonTest::highDensityScreenScalesEachFaceWithoutSmoothing() {
  QFETCH(int, faceId);
  FaceButton face;
  face.resize(21, 21);
  QCOMPARE(face.devicePixelRatio(), kScreenScale);
  face.ShowFace(faceId);
  QCOMPARE(face.FaceId(), faceId);
  const QImage picture = BitmapPicture(faceId);
  QCOMPARE(Rendered(face), picture.scaled(face.size() * kScreenScale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// The whole test runs on a screen scaled x2.
int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", QByteArray::number(kScreenScale));
  QApplication app(argc, argv);
  FaceButtonTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "face_button_test.moc"
