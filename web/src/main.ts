import { AppComponent } from './app/app.component';
import { startApplication } from './app/start-application';

void startApplication(AppComponent);
