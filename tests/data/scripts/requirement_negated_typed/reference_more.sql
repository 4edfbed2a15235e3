INSERT INTO tiaojian VALUES (3, 'REQUIREMENT_UNIT_TAG_MATCHES', '单位带有标签', 'Tag', '', '', '', '', '', '', '');
INSERT INTO tiaojian VALUES (4, 'REQUIREMENT_UNIT_TYPE_MATCHES', '单位为某类型', 'UnitType', '', '', '', '', '', '', '');
