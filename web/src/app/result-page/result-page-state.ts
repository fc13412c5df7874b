/** The settings of one theme of the result page, such as its header image; the cloud service defines the rest. */
export type ResultPageTheme = Record<string, unknown>;

/** The signed-in user's public result page as far as it is known. */
export interface ResultPageState {
  /** True once the page was fetched or is known not to exist. */
  loaded: boolean;
  /** "" while there is none. */
  _id: string;
  slug: string;
  userId: string;
  name: string;
  themes: Record<string, ResultPageTheme>;
}

export const INITIAL_RESULT_PAGE_STATE: ResultPageState = {
  loaded: false,
  _id: '',
  slug: '',
  userId: '',
  name: '',
  themes: {},
};

/** The page as the cloud service answers it: any of the fields, absent ones unknown. */
export type ResultPageAnswer = Partial<Omit<ResultPageState, 'loaded'>>;
