// Which links from settings the desktop may open: a web page or a local file.
// Any other scheme ("ms-msdt:", "search-ms:", "javascript:") would start
// whatever program the desktop keeps for it, with text from a file anyone
// with the folder can edit.
#pragma once

#include <QString>

namespace velder {

// The link as the desktop opens it: an http or https address with a host as
// it is, a local file (an absolute path or a "file:" address) as a "file:"
// address; empty for anything else.
QString openableLink(const QString &address);

} // namespace velder
