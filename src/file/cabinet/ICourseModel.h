#pragma once

#include "file/cabinet/CourseRecords.h"

#include <optional>

namespace velquo {

struct XmlElement;

/// The course catalogue. Only a client with a course cabinet binds one; the pad does not.
class ICourseModel {
public:
    using Labels = std::vector<CourseLabelVO>;
    using Items = std::vector<CourseItemVO>;

    virtual ~ICourseModel() = default;

    virtual void initConfig(const XmlElement& courseList, int cabinet) = 0;

    [[nodiscard]] virtual Labels getLabels(int cabinet) const = 0;
    virtual void setLabels(int cabinet, Labels labels) = 0;
    [[nodiscard]] virtual Labels currentLabels() const = 0;
    virtual void setCurrentLabels(Labels labels) = 0;
    [[nodiscard]] virtual std::optional<CourseLabelVO> getLabelById(const QString& labelId) const = 0;
    virtual void addLabel(CourseLabelVO label) = 0;

    [[nodiscard]] virtual Items getCourseItemsById(const QString& labelId) const = 0;
    virtual void setCousreItemVos(const QString& labelId, Items items) = 0;
    virtual void addCourseItem(const QString& labelId, CourseItemVO item) = 0;
    [[nodiscard]] virtual std::optional<CourseItemVO> getCourseItem(const QString& itemId) const = 0;
    /// Marks a material as being in the session or not; its id is the file's remote id as decimal text.
    virtual void selectCourseItem(const QString& itemId, bool selected) = 0;

    [[nodiscard]] virtual std::optional<OriakOrgVO> getCourseOrgVO(int cabinet) const = 0;
    virtual void setCourseOrgVO(int cabinet, OriakOrgVO page) = 0;
};

} // namespace velquo
