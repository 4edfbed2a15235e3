-- Rows an expansion adds to the game's databases, appended after the base release's: new
-- content of every kind the reference lists, one name only in English, one name the base game
-- has already, and a modifier type of its own with an argument name of its own.
INSERT INTO "Types" ("Type", "Kind") VALUES ('TECH_VELA_SKY_LANTERNS', 'KIND_TECH');
INSERT INTO "Types" ("Type", "Kind") VALUES ('BUILDING_VELA_LANTERN_HALL', 'KIND_BUILDING');
INSERT INTO "Types" ("Type", "Kind") VALUES ('BUILDING_VELA_TEA_HOUSE', 'KIND_BUILDING');
INSERT INTO "Types" ("Type", "Kind") VALUES ('UNIT_VELA_LAMPLIGHTER', 'KIND_UNIT');
INSERT INTO "Types" ("Type", "Kind") VALUES ('UNIT_VELA_WARRIOR', 'KIND_UNIT');
INSERT INTO "Types" ("Type", "Kind") VALUES ('RESOURCE_VELA_WAX', 'KIND_RESOURCE');
INSERT INTO "Types" ("Type", "Kind") VALUES ('POLICY_VELA_NIGHT_MARKETS', 'KIND_POLICY');
INSERT INTO "Types" ("Type", "Kind") VALUES ('MODIFIER_VELA_CITY_ADJUST_LANTERNS', 'KIND_MODIFIER');
INSERT INTO "Technologies" ("TechnologyType", "Name", "Cost", "EraType")
    VALUES ('TECH_VELA_SKY_LANTERNS', 'LOC_TECH_VELA_SKY_LANTERNS_NAME', 100, 'ERA_ANCIENT');
INSERT INTO "Buildings" ("BuildingType", "Name", "Cost", "PrereqTech", "PrereqDistrict")
    VALUES ('BUILDING_VELA_LANTERN_HALL', 'LOC_BUILDING_VELA_LANTERN_HALL_NAME', 80,
            'TECH_VELA_SKY_LANTERNS', 'DISTRICT_CAMPUS');
INSERT INTO "Buildings" ("BuildingType", "Name", "Cost")
    VALUES ('BUILDING_VELA_TEA_HOUSE', 'LOC_BUILDING_VELA_TEA_HOUSE_NAME', 60);
INSERT INTO "Units" ("UnitType", "Name", "BaseSightRange", "BaseMoves", "Domain",
                     "FormationClass", "Cost")
    VALUES ('UNIT_VELA_LAMPLIGHTER', 'LOC_UNIT_VELA_LAMPLIGHTER_NAME', 2, 2, 'DOMAIN_LAND',
            'FORMATION_CLASS_CIVILIAN', 50);
INSERT INTO "Units" ("UnitType", "Name", "BaseSightRange", "BaseMoves", "Domain",
                     "FormationClass", "Cost")
    VALUES ('UNIT_VELA_WARRIOR', 'LOC_UNIT_WARRIOR_NAME', 2, 2, 'DOMAIN_LAND',
            'FORMATION_CLASS_LAND_COMBAT', 40);
INSERT INTO "Resources" ("ResourceType", "Name", "ResourceClassType")
    VALUES ('RESOURCE_VELA_WAX', 'LOC_RESOURCE_VELA_WAX_NAME', 'RESOURCECLASS_BONUS');
INSERT INTO "Policies" ("PolicyType", "Name", "GovernmentSlotType")
    VALUES ('POLICY_VELA_NIGHT_MARKETS', 'LOC_POLICY_VELA_NIGHT_MARKETS_NAME', 'SLOT_ECONOMIC');
INSERT INTO "DynamicModifiers" ("ModifierType", "CollectionType", "EffectType")
    VALUES ('MODIFIER_VELA_CITY_ADJUST_LANTERNS', 'COLLECTION_OWNER',
            'EFFECT_ADJUST_CITY_YIELD_CHANGE');
INSERT INTO "Modifiers" ("ModifierId", "ModifierType", "SubjectRequirementSetId")
    VALUES ('VELA_LANTERN_HALL_SCIENCE', 'MODIFIER_SINGLE_CITY_ADJUST_YIELD_CHANGE',
            'REQSET_VELA_HAS_LANTERN_HALL');
INSERT INTO "ModifierArguments" ("ModifierId", "Name", "Value")
    VALUES ('VELA_LANTERN_HALL_SCIENCE', 'YieldType', 'YIELD_SCIENCE');
INSERT INTO "ModifierArguments" ("ModifierId", "Name", "Value")
    VALUES ('VELA_LANTERN_HALL_SCIENCE', 'Amount', '2');
INSERT INTO "Modifiers" ("ModifierId", "ModifierType")
    VALUES ('VELA_LANTERN_HALL_LANTERNS', 'MODIFIER_VELA_CITY_ADJUST_LANTERNS');
INSERT INTO "ModifierArguments" ("ModifierId", "Name", "Value")
    VALUES ('VELA_LANTERN_HALL_LANTERNS', 'LanternCount', '3');
INSERT INTO "BuildingModifiers" ("BuildingType", "ModifierId")
    VALUES ('BUILDING_VELA_LANTERN_HALL', 'VELA_LANTERN_HALL_SCIENCE');
INSERT INTO "BuildingModifiers" ("BuildingType", "ModifierId")
    VALUES ('BUILDING_VELA_LANTERN_HALL', 'VELA_LANTERN_HALL_LANTERNS');
INSERT INTO "RequirementSets" ("RequirementSetId", "RequirementSetType")
    VALUES ('REQSET_VELA_HAS_LANTERN_HALL', 'REQUIREMENTSET_TEST_ALL');
INSERT INTO "Requirements" ("RequirementId", "RequirementType")
    VALUES ('REQ_VELA_HAS_LANTERN_HALL', 'REQUIREMENT_CITY_HAS_BUILDING');
INSERT INTO "RequirementArguments" ("RequirementId", "Name", "Value")
    VALUES ('REQ_VELA_HAS_LANTERN_HALL', 'BuildingType', 'BUILDING_VELA_LANTERN_HALL');
INSERT INTO "RequirementSetRequirements" ("RequirementSetId", "RequirementId")
    VALUES ('REQSET_VELA_HAS_LANTERN_HALL', 'REQ_VELA_HAS_LANTERN_HALL');
INSERT INTO LocalizedText VALUES ('zh_Hans_CN', 'LOC_TECH_VELA_SKY_LANTERNS_NAME', '天灯', NULL, NULL);
INSERT INTO LocalizedText VALUES ('zh_Hans_CN', 'LOC_BUILDING_VELA_LANTERN_HALL_NAME', '灯笼馆', NULL, NULL);
INSERT INTO LocalizedText VALUES ('en_US', 'LOC_BUILDING_VELA_TEA_HOUSE_NAME', 'Tea House', NULL, NULL);
INSERT INTO LocalizedText VALUES ('zh_Hans_CN', 'LOC_UNIT_VELA_LAMPLIGHTER_NAME', '点灯人', NULL, NULL);
INSERT INTO LocalizedText VALUES ('zh_Hans_CN', 'LOC_RESOURCE_VELA_WAX_NAME', '蜂蜡', NULL, NULL);
INSERT INTO LocalizedText VALUES ('zh_Hans_CN', 'LOC_POLICY_VELA_NIGHT_MARKETS_NAME', '夜市', NULL, NULL);
