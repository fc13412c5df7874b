import { callHelper } from './engine-helper';

export interface PersonName {
    firstName: string;
    lastName: string;
}

/** A typed full name split into first and last name as the engine splits it. */
export function splitPersonName(name: string): PersonName {
    return callHelper<PersonName>('splitPersonName', [name]);
}
