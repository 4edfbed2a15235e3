-- Types whose arguments the first release did not know, as the bundled reference now gives them:
-- great-person points by class, a lead in income by a minimum delta and a ratio, and a nested
-- requirement set.
UPDATE texing SET type = 'MODIFIER_PLAYER_ADJUST_GREAT_PERSON_POINTS', loc = '伟人点数（每回合固定值）', arg1 = 'Amount', arg2 = 'GreatPersonClassType' WHERE ID = 1;
UPDATE tiaojian SET type = 'REQUIREMENT_PLAYER_INCOME_LEAD', loc = '对方金币收入领先或落后', arg1 = 'MinimumDelta', arg2 = 'YieldRatio' WHERE ID = 1;
UPDATE tiaojian SET type = 'REQUIREMENT_REQUIREMENTSET_IS_MET', loc = '满足另一个条件集', arg1 = 'RequirementSetId', arg2 = 'OnlyOwnersCity' WHERE ID = 2;
