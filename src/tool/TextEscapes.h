#pragma once

// Pieces of backslash escaping that the JSON reader and the settings-file reader share.

// The value of a hex digit, or -1.
int HexDigit(char c);

// The character that a backslash and letter stand for, for the escapes both forms know:
// \" \\ \b \f \n \r \t. '\0' for any other letter.
char EscapedChar(char letter);
