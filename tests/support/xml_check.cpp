/*
 * Checks XML well-formedness with libxml2. The parser library is initialised once per process, and
 * each text is parsed from memory by its own context. Network access is off and errors are not
 * printed. The last error's line and message are returned, or an empty string when the document
 * parses cleanly.
 */
#include "tests/support/xml_check.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

namespace vela::testing {

std::string XmlProblem(std::string_view text) {
    // The static initialiser makes xmlInitParser run once per process, before the first parse.
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    (void)initialised;
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context) return "out of memory";
    xmlDocPtr doc =
        xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), "package.xml",
                          nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    std::string problem;
    if (!doc || !context->wellFormed) {
        const xmlError* error = xmlCtxtGetLastError(context);
        problem = error && error->message
                      ? "line " + std::to_string(error->line) + ": " + error->message
                      : std::string("not well-formed");
    }
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(context);
    return problem;
}

}  // namespace vela::testing
