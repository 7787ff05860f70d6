/*
 * Registers the text component's fields by name with the type builder, after DescribeRenderer has
 * run for the Renderer base, pairing each name with the member it stands for.
 */
#include "engine/render/TextMesh.h"

namespace engine {

void TextMesh::Describe(TypeBuilder<TextMesh>& b) {
    DescribeRenderer(b);
    b.Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("color", &TextMesh::color)
        .Field("horizontalAlignment", &TextMesh::horizontalAlignment)
        .Field("verticalAlignment", &TextMesh::verticalAlignment)
        .Field("bold", &TextMesh::bold)
        .Field("richText", &TextMesh::richText);
}

} // namespace engine
