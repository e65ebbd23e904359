#pragma once

#include <string>

// The URL to open for a link label's hint (GBK text): the text in UTF-8 with every byte that a
// URL cannot hold percent-encoded. The subject of a mail link is encoded as one query value, so
// that a title holding spaces, "&" or "#" stays the subject:
//     mailto:Orvane 林知远<a@b.example>?subject=关于[Quenlo v1.1.7]
//  →
//  mailto:Orvane%20%E6%9E%97%E7%9F%A5%E8%BF%9C%3Ca@b.example%3E?subject=%E5%85%B3%E4%BA%8E%5BQuenlo%20v1.1.7%5D
std::string LinkUrl(const std::string& hint);
