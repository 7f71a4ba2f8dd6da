/*
 * Builds the Chinese messages shown when saving or loading a mine map fails. A save failure names
 * the step that failed and adds the system's reason for a nonzero error number. Its wording
 * depends on whether the old file survived. A load refusal names the broken rule, with line and
 * column first when the fault has a place. Only the file's name appears, not its folder.
 */
#include "ui/FileFailureText.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace quillimer {
namespace {

using Failure = ReplaceResult::Failure;

// Takes the last path component, so a path ending in a separator gives an empty name.
QString FileName(const std::string& path) {
  return QString::fromStdString(std::filesystem::path(path).filename().string());
}

// The common system errors in words; any other by its number and the
// system's own text.
QString SystemReason(int error) {
  switch (error) {
    case ENOSPC: return "磁盘已满";
    case EDQUOT: return "超出磁盘配额";
    case EACCES:
    case EPERM: return "没有权限";
    case EROFS: return "文件系统只读";
    case ENOENT: return "文件或文件夹不存在";
    case ENOTDIR: return "路径中有一项不是文件夹";
    case EISDIR: return "这是一个文件夹";
    case ENAMETOOLONG: return "文件名太长";
    case ELOOP: return "链接层数太多";
    case EIO: return "读写出错";
    // The system's text comes in the locale's encoding, hence fromLocal8Bit.
    default: return QString("系统错误 %1：%2").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

QString WithReason(const QString& step, int error) {
  // Zero means no system error, so the step stands alone; otherwise the reason follows in
  // full-width brackets.
  return error == 0 ? step : step + "（" + SystemReason(error) + "）";
}

QString SaveStep(Failure failure) {
  switch (failure) {
    case Failure::NoFolder: return "无法打开所在的文件夹";
    case Failure::NotAFile: return "该位置不是普通文件";
    case Failure::ReadOnly: return "文件不可写";
    case Failure::Create: return "无法在文件夹中新建文件";
    case Failure::Write: return "无法写入全部内容";
    case Failure::Rename: return "无法替换原文件";
    case Failure::SyncFolder: return "无法确认已存入磁盘";
    case Failure::None: break;
  }
  // Reached for None, or for any value outside the listed enumerators.
  return "保存失败";
}

QString RuleText(const MineMapRefusal& refusal) {
  switch (refusal.rule) {
    case MineMapRule::Unreadable: return WithReason("无法读取文件", refusal.error);
    case MineMapRule::NotAFile: return "不是普通文件";
    case MineMapRule::TooLarge: return "文件太大，不是扫雷图";
    case MineMapRule::Empty: return "文件是空的";
    case MineMapRule::BadCharacter: return "含有数字和行尾（CR LF）以外的字符";
    case MineMapRule::EmptyFirstLine: return "第一行是空的";
    case MineMapRule::RaggedLine: return "这一行与第一行长短不同";
    case MineMapRule::NoLineEnd: return "没有以 CR LF 结尾的行";
    case MineMapRule::WidthOutOfRange: return "每行须有 8 至 255 个字符";
    case MineMapRule::TooManyRows: return "超过 166 行";
    case MineMapRule::CountMismatch: return "数据个数与行数、列数不符";
  }
  // A rule outside the listed ones falls back to the refusal's own reason text.
  return QString::fromStdString(refusal.reason);
}

// Whether the fault lies at a place in the text; an empty, oversized or
// unreadable file has none worth naming.
bool HasPlace(const MineMapRefusal& refusal) {
  switch (refusal.rule) {
    case MineMapRule::Unreadable:
    case MineMapRule::NotAFile:
    case MineMapRule::TooLarge:
    case MineMapRule::Empty: return false;
    // Other rules have a place only with a positive line number, and a column is shown only
    // together with a line.
    default: return refusal.line > 0;
  }
}

}  // namespace

QString SaveFailureText(const std::string& path, const ReplaceResult& failure) {
  // A file of the wrong kind is the whole reason; the error number is no more than left over.
  const int error = failure.failure == Failure::NotAFile ? 0 : failure.error;
  const QString step = WithReason(SaveStep(failure.failure), error);
  // When OldFileKept is false, the map is reported as written and the message names the later step
  // that failed. Otherwise the message says the save failed and the original is untouched.
  if (!failure.OldFileKept()) return QString("扫雷图“%1”已写入，但%2。").arg(FileName(path), step);
  return QString("未能保存扫雷图“%1”：%2。\n原文件未被改动。").arg(FileName(path), step);
}

QString LoadRefusalText(const std::string& path, const MineMapRefusal& refusal) {
  QString text = QString("无法导入扫雷图“%1”：").arg(FileName(path));
  if (HasPlace(refusal)) {
    text += QString("第 %1 行，").arg(refusal.line);
    if (refusal.column > 0) text += QString("第 %1 列，").arg(refusal.column);
  }
  return text + RuleText(refusal) + "。";
}

}  // namespace quillimer
