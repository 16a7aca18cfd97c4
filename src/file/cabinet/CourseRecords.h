#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

namespace velquo {

/// One course material, as the course web service describes it. A text that the service leaves out is null.
struct CourseMaterialVO {
    /// Copies the keys that name a field.
    void decodeJson(const QJsonObject& json);

    int audienceType = 0;
    int contentType = 0;
    QString contentTypeName;
    int creatorId = 0;
    QString degreeType;
    QString degreeTypeName;
    QString description;
    /// A second file, which is added in place of the main one.
    QString fileAffixRelativeUrl;
    QString fileLyricRelativeUrl;
    QString fileRelativeUrl;
    QString fileType;
    int fileVaultId = 0;
    /// 0 when the file addresses are relative to `streamUrlPre` or `urlPre`.
    int isExternalFile = 0;
    int keyword = 0;
    int languageId = 0;
    int learningMaterialId = 0;
    QString learningMaterialName;
    /// The high and low variants of the main file and then of the affix, joined by "α".
    QString musicBitrate;
    QString purposeOfMapping;
    QString purposeOfMappingName;
    int referenceNumber = 0;
    QString shortDescription;
    int source = 0;
    int status = 0;
    double streamMediaEndTime = 0;
    double streamMediaStartTime = 0;
    QString streamUrlPre;
    QString urlPre;
};

/// One entry of a list of the course catalogue.
struct CourseItemVO {
    QString id;
    int type = 0;
    QString nameStr;
    int iconType = 0;
    QString iconUrl;
    bool isSetected = false;
    QString fileType;
    QJsonValue data;
    int mode = 0;
    int asType = 0;
    int fileId = 0;
};

/// One level of the course catalogue.
struct CourseLabelVO {
    static constexpr auto DEFAULT_ID = "defaultId";

    QString id = DEFAULT_ID;
    QString labelStr;
    QString fileStr;
    std::vector<CourseItemVO> items;
    QString url;
};

/// One course system of the partner courseware.
struct OriakSystemVO {
    /// Fills only the two ids, the name, the picture and the dates of creation and publication.
    void decodeJson(const QJsonObject& json);

    int orgId = 0;
    int id = 0;
    QString name;
    QString code;
    int status = 0;
    QString pictureUrl;
    int platformCategoryMainId = 0;
    int star = 0;
    int createDate = 0;
    int publishDate = 0;
    int deleteDate = 0;
    QJsonValue qcMode;
    QJsonValue adminIds;
    QJsonValue canCustomize;
    QJsonValue longDesc;
    QJsonValue statusDisp;
    int courseNum = 0;
    QJsonValue admins;
    QJsonValue catalog;
};

/// One page of the partner courseware's course systems.
struct OriakOrgVO {
    void decodeJson(const QJsonObject& json);

    int defaultPageNo = 0;
    int pageSize = 0;
    int pageNo = 0;
    int totalCount = 0;
    int totalPage = 0;
    std::vector<OriakSystemVO> datas;
    QJsonValue dataObject;
    QJsonValue pageUrl;
    int lastResult = 0;
    int firstResult = 0;
};

} // namespace velquo
