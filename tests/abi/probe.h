// The operations of CTest in their binary order, as the probe library and
// the guard see them: X(number, name, return type, parameters, arguments).
#pragma once

#define CTEST_OPERATIONS(X)                                                                                  \
    X(2, GetProductName, char*, (void* a, void* b, unsigned int c), (nullptr, nullptr, 0))                   \
    X(3, GetModuleName, char*, (), ())                                                                       \
    X(4, IsSupportedTest, int, (const char* a), (""))                                                        \
    X(5, GetSupportedTestCount, int, (), ())                                                                 \
    X(6, GetSupportedTest, char*, (unsigned int a), (0))                                                     \
    X(7, GetExtendedInfoCount, int, (), ())                                                                  \
    X(8, GetExtendedInfo, char*, (unsigned int a), (0))                                                      \
    X(9, GetExtendedInfoName, char*, (unsigned int a), (0))                                                  \
    X(10, Test, int, (unsigned int a, void* b, unsigned short c, void* d), (0, nullptr, 0, nullptr))         \
    X(11, Prepare4Test, int, (unsigned int a, void* b, unsigned short c, void* d), (0, nullptr, 0, nullptr)) \
    X(12, AfterTest, int, (unsigned int a, void* b, unsigned short c, void* d), (0, nullptr, 0, nullptr))    \
    X(13, GetTestID, int, (unsigned int a, int b), (0, 0))                                                   \
    X(14, ShowHelp, int, (void* a, unsigned int b, unsigned long c), (nullptr, 0, 0))                        \
    X(15, GetFirstLanguage, char*, (unsigned int* a), (nullptr))                                             \
    X(16, GetNextLanguage, char*, (unsigned int* a), (nullptr))                                              \
    X(17, GetCurrentLanguageID, unsigned int, (), ())                                                        \
    X(18, LanguageFileClose, int, (), ())                                                                    \
    X(19, SetCurrentLanguage, int, (unsigned int a), (0))                                                    \
    X(20, LanguageFileOpen, int, (), ())                                                                     \
    X(21, GetLanguageFileName, char*, (unsigned int a), (0))                                                 \
    X(22, GetLanguageValue, char*, (unsigned int a), (0))                                                    \
    X(23, InitTestMenu, int, (void* a), (nullptr))                                                           \
    X(24, LanguageFileGetTag, int, (unsigned long a, const char* b), (0, ""))                                \
    X(25, LanguageFileGetCurrentTagAttribute, char*, (const char* a), (""))                                  \
    X(26, LanguageFileGetCurrentTagName, char*, (), ())                                                      \
    X(27, GetMenuTooltip, char*, (unsigned int a, unsigned int b), (0, 0))                                   \
    X(28, InitLanguage, int, (), ())                                                                         \
    X(29, SetLanguage, int, (const char* a), (""))                                                           \
    X(30, SetLanguageFile, int, (const char* a), (""))                                                       \
    X(31, GetMessageA, const char*, (unsigned int a), (0))                                                   \
    X(32, GetDialogName, const char*, (unsigned int a), (0))                                                 \
    X(33, GetDialogControlName, const char*, (unsigned int a, unsigned int b), (0, 0))

// Turns a slot number into a value of the operation's return type and back.
template <typename T>
inline T SlotValue(int n)
{
    return (T)(n);
}
template <>
inline char* SlotValue<char*>(int n)
{
    return reinterpret_cast<char*>(static_cast<long>(n));
}
template <>
inline const char* SlotValue<const char*>(int n)
{
    return reinterpret_cast<const char*>(static_cast<long>(n));
}
template <typename T>
inline int SlotNumber(T v)
{
    return (int)(v);
}
template <>
inline int SlotNumber<char*>(char* v)
{
    return static_cast<int>(reinterpret_cast<long>(v));
}
template <>
inline int SlotNumber<const char*>(const char* v)
{
    return static_cast<int>(reinterpret_cast<long>(v));
}
