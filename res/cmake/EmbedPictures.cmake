# Writes OUTPUT, a C++ source holding each picture file as a byte array.
#   BITMAP_DIR   folder of <id>.bmp files
#   BITMAP_IDS   the ids, separated by commas
#   PROGRAM_ICON, PROGRAM_ICON_LARGE, DIALOG_ICON   the icon files
cmake_minimum_required(VERSION 3.25)

function(byte_array variable path)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Break the lines every 24 bytes to keep the generated file readable.
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n    " bytes "${bytes}")
  string(APPEND code "constexpr std::uint8_t ${variable}[] = {\n    ${bytes}\n};\n")
  set(code "${code}" PARENT_SCOPE)
endfunction()

set(code "// Generated from the files in res/ by EmbedPictures.cmake.\n")
string(APPEND code "#include \"PicturesData.h\"\n\nnamespace quillimer::Pictures::Data {\n\nnamespace {\n")
string(REPLACE "," ";" ids "${BITMAP_IDS}")
set(table "")
foreach(id IN LISTS ids)
  byte_array(kBitmap${id} "${BITMAP_DIR}/${id}.bmp")
  string(APPEND table "    {${id}, kBitmap${id}},\n")
endforeach()
byte_array(kProgramIcon "${PROGRAM_ICON}")
byte_array(kProgramIconLarge "${PROGRAM_ICON_LARGE}")
byte_array(kDialogIcon "${DIALOG_ICON}")
string(APPEND code "\nconst Resource kBitmaps[] = {\n${table}};\n\n}  // namespace\n\n")
string(APPEND code "std::span<const Resource> Bitmaps() { return kBitmaps; }\n")
string(APPEND code "std::span<const std::uint8_t> ProgramIcon() { return kProgramIcon; }\n")
string(APPEND code "std::span<const std::uint8_t> ProgramIconLarge() { return kProgramIconLarge; }\n")
string(APPEND code "std::span<const std::uint8_t> DialogIcon() { return kDialogIcon; }\n\n")
string(APPEND code "}  // namespace quillimer::Pictures::Data\n")

# Only touch the output when it changes, so that nothing recompiles needlessly.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${code}" @ONLY)
