/*
 * Fills the course records from the JSON objects of the course web service. Each decoder takes its
 * values by key, and the key is spelled exactly like the field that receives it. A page of course
 * systems is decoded in one pass: its own fields come first, and then each entry of its "datas"
 * array goes to the decoder of a new system record.
 */
#include "file/cabinet/CourseRecords.h"

#include "platform/base/JsonFields.h"

#include <QJsonArray>

namespace velquo {

// The key texts belong to the service's format, so renaming a field here must leave its key as it
// is.
void CourseMaterialVO::decodeJson(const QJsonObject& json) {
    readField(json, "audienceType", audienceType);
    readField(json, "contentType", contentType);
    readField(json, "contentTypeName", contentTypeName);
    readField(json, "creatorId", creatorId);
    readField(json, "degreeType", degreeType);
    readField(json, "degreeTypeName", degreeTypeName);
    readField(json, "description", description);
    readField(json, "fileAffixRelativeUrl", fileAffixRelativeUrl);
    readField(json, "fileLyricRelativeUrl", fileLyricRelativeUrl);
    readField(json, "fileRelativeUrl", fileRelativeUrl);
    readField(json, "fileType", fileType);
    readField(json, "fileVaultId", fileVaultId);
    readField(json, "isExternalFile", isExternalFile);
    readField(json, "keyword", keyword);
    readField(json, "languageId", languageId);
    readField(json, "learningMaterialId", learningMaterialId);
    readField(json, "learningMaterialName", learningMaterialName);
    readField(json, "musicBitrate", musicBitrate);
    readField(json, "purposeOfMapping", purposeOfMapping);
    readField(json, "purposeOfMappingName", purposeOfMappingName);
    readField(json, "referenceNumber", referenceNumber);
    readField(json, "shortDescription", shortDescription);
    readField(json, "source", source);
    readField(json, "status", status);
    readField(json, "streamMediaEndTime", streamMediaEndTime);
    readField(json, "streamMediaStartTime", streamMediaStartTime);
    readField(json, "streamUrlPre", streamUrlPre);
    readField(json, "urlPre", urlPre);
}

// A field that is not read here, such as `code` or `star`, keeps what it held before, which in a
// new record is its default.
void OriakSystemVO::decodeJson(const QJsonObject& json) {
    readField(json, "orgId", orgId);
    readField(json, "id", id);
    readField(json, "name", name);
    readField(json, "pictureUrl", pictureUrl);
    readField(json, "createDate", createDate);
    readField(json, "publishDate", publishDate);
}

void OriakOrgVO::decodeJson(const QJsonObject& json) {
    readField(json, "defaultPageNo", defaultPageNo);
    readField(json, "pageSize", pageSize);
    readField(json, "pageNo", pageNo);
    readField(json, "totalCount", totalCount);
    readField(json, "totalPage", totalPage);
    readField(json, "dataObject", dataObject);
    readField(json, "pageUrl", pageUrl);
    readField(json, "lastResult", lastResult);
    readField(json, "firstResult", firstResult);
    // Decoding into a used record replaces its systems: a page of 10 followed by a page of 3
    // leaves 3, not 13.
    datas.clear();
    // A missing "datas", or one that is no array, gives an empty list. An entry that is no object
    // still adds a system, so positions here match those in the array.
    for (const QJsonValue system : json["datas"].toArray())
        datas.emplace_back().decodeJson(system.toObject());
}

} // namespace velquo
